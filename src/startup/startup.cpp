#include "startup.h"

#include "cardlayout.h"
#include "logging.h"

#include <QCoreApplication>

#include <exception>

namespace {

constexpr QPoint startPosition{1100, 400};

// Mounting is the program's own code: an exception from it is reported here, once, as the
// event loop would report it, and then ends the start.
bool mounted(const std::function<void()> &mountCard)
{
    try {
        mountCard();
        return true;
    } catch (const std::exception &error) {
        qCCritical(lcTolvane).noquote()
            << QCoreApplication::translate("UnhandledError", "unhandled error: %1")
                   .arg(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        qCCritical(lcTolvane).noquote()
            << QCoreApplication::translate("UnhandledError", "unhandled error of unknown type");
    }
    return false;
}

} // namespace

bool startUp(WindowControl &window, const std::function<void()> &mountCard)
{
    if (const RequestResult failure = window.initialise()) {
        reportFailure(*failure);
        return false;
    }
    // Mounted first, so that the window is never shown without its card.
    if (!mounted(mountCard))
        return false;
    window.prepareForShowing(WindowOptions{
        .size = Card::size,
        .background = QColor(0, 0, 0, 0),
        .skipTaskbar = true,
    });
    window.removeFrame();
    window.setPosition(startPosition);
    window.show();
    window.focus();
    return true;
}
