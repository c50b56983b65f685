#include "startup.h"

#include "cardlayout.h"
#include "requests.h"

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

void startUp(WindowControl &window, std::function<void()> mountCard,
             std::function<void()> initialiseFailed)
{
    window.initialise(
        [&window, mountCard, initialiseFailed](const std::optional<RequestFailure> &failure) {
            if (failure) {
                reportFailure(*failure);
                initialiseFailed();
                return;
            }
            // Mounted first, so that the window is never shown without its card, however quickly
            // the service answers.
            mountCard();
            window.prepareForShowing(
                startWindowOptions(), onSuccess([&window] {
                    runInOrder({
                        [&window](Completion done) { window.removeFrame(std::move(done)); },
                        [&window](Completion done) {
                            window.setPosition(startPosition, std::move(done));
                        },
                        [&window](Completion done) { window.show(std::move(done)); },
                        [&window](Completion done) { window.focus(std::move(done)); },
                    });
                }));
        });
}
