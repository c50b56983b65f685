/*
 * Ties the Windows pieces together behind the Desktop interface: the handover, and window control
 * through the window manager. The handover object is made in handedOver() and lives until end(),
 * since the card answers later starts through it.
 */
#include "desktop.h"

#include "localhandover.h"
#include "win32desktop.h"
#include "windowmanagercontrol.h"

using namespace std::chrono_literals;

namespace {

// Windows: Qt's own platform, one card per user session.
class WindowsDesktop final : public Desktop
{
public:
    QByteArrayList qtArguments() const override { return {}; }

    bool handedOver(std::function<void(const QString &)> comeForward) override
    {
        _handover = std::make_unique<LocalHandover>();
        // LocalHandover's signal carries no activation token, so the callback gets an empty one.
        QObject::connect(_handover.get(), &LocalHandover::comeForward,
                         [comeForward = std::move(comeForward)] { comeForward({}); });
        return _handover->handedOver(LocalHandover::serverName(), 2s);
    }

    std::unique_ptr<QtWindowControl> windowControl(QWidget &window) override
    {
        return std::make_unique<WindowManagerControl>(window, _windows);
    }

    int end(int status) override
    {
        // Gives up the claim and stops listening before the status goes back to the caller.
        _handover.reset();
        return status;
    }

private:
    Win32Desktop _windows;
    std::unique_ptr<LocalHandover> _handover;
};

} // namespace

std::unique_ptr<Desktop> Desktop::find(const Translations &, QString &)
{
    // Never null, and the message for a missing desktop is left untouched.
    return std::make_unique<WindowsDesktop>();
}
