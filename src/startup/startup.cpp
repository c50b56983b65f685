#include "startup.h"

#include "cardlayout.h"
#include "guardedapplication.h"

namespace {

constexpr QPoint startPosition{1100, 400};

// Mounting is the program's own code: an exception from it is reported here, once, as the
// event loop would report it, and then ends the start.
bool mounted(const std::function<void()> &mountCard)
{
    try {
        mountCard();
        return true;
    } catch (...) {
        reportUnhandledError();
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
