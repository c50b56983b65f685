// Plays pointer input read from stdin through XTest, one line each:
//   move X Y | down BUTTON | up BUTTON | sleep MILLISECONDS
// or says whether another client holds the pointer: grab prints "free" or "held".
// The server moves the pointer as soon as a motion arrives but delivers queued button events
// later, so a release followed at once by a move could be reported at the new place. After
// every button event this waits until the server shows the button in its new state.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <iostream>
#include <string>
#include <thread>

namespace {

bool buttonHeld(Display *display, unsigned button)
{
    Window root, child;
    int rootX, rootY, x, y;
    unsigned mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y,
                  &mask);
    return mask & (Button1Mask << (button - 1));
}

} // namespace

int main()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::cerr << "pointerdriver: cannot open the display\n";
        return 1;
    }
    std::string command;
    while (std::cin >> command) {
        if (command == "move") {
            int x, y;
            std::cin >> x >> y;
            XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
            XSync(display, False);
        } else if (command == "down" || command == "up") {
            unsigned button;
            std::cin >> button;
            const bool press = command == "down";
            XTestFakeButtonEvent(display, button, press, CurrentTime);
            XSync(display, False);
            // Buttons 4 and up have no state bit; the wheel is not used here.
            while (button <= 3 && buttonHeld(display, button) != press)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        } else if (command == "grab") {
            const int status =
                XGrabPointer(display, DefaultRootWindow(display), False, ButtonPressMask,
                             GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
            XUngrabPointer(display, CurrentTime);
            XSync(display, False);
            std::cout << (status == GrabSuccess ? "free" : "held") << std::endl;
        } else if (command == "sleep") {
            int milliseconds;
            std::cin >> milliseconds;
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        } else {
            std::cerr << "pointerdriver: unknown command " << command << "\n";
            return 1;
        }
    }
    XCloseDisplay(display);
    return 0;
}
