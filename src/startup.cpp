#include "startup.h"

#include "cardlayout.h"
#include "logging.h"
#include "requests.h"

#include <exception>

WindowOptions startWindowOptions()
{
    return WindowOptions{
        .size = Card::size,
        .alwaysOnTop = false,
        .background = QColor(0, 0, 0, 0),
        .skipTaskbar = true,
        .titleBarStyle = TitleBarStyle::Normal,
    };
}

namespace {

// Mounting is the program's own code: an exception from it is reported here, once, as the
// event loop would report it, and then ends the start.
bool mounted(const std::function<void()> &mountCard)
{
    try {
        mountCard();
        return true;
    } catch (const std::exception &error) {
        qCCritical(lcTolvane).noquote() << "unhandled error:" << error.what();
    } catch (...) {
        qCCritical(lcTolvane) << "unhandled error of unknown type";
    }
    return false;
}

} // namespace

void startUp(WindowControl &window, std::function<void()> mountCard,
             std::function<void()> startFailed)
{
    const auto initialised = [&window, mountCard, startFailed] {
        // Mounted first, so that the window is never shown without its card, however quickly
        // the service answers.
        if (!mounted(mountCard)) {
            startFailed();
            return;
        }
        // Until the window is shown, a failure would leave a program running that no one can
        // see or end: it ends the start instead. Focus is the one step that may fail quietly.
        runInOrder(
            {
                [&window](Completion done) {
                    window.prepareForShowing(startWindowOptions(), std::move(done));
                },
                [&window](Completion done) { window.removeFrame(std::move(done)); },
                [&window](Completion done) { window.setPosition(startPosition, std::move(done)); },
                [&window](Completion done) { window.show(std::move(done)); },
            },
            [&window] { window.focus(onSuccess()); }, startFailed);
    };
    runInOrder({[&window](Completion done) { window.initialise(std::move(done)); }}, initialised,
               startFailed);
}
