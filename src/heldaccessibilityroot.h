#pragma once

#include <QAccessible>

// Holds back the toolkit's announcement of the program to accessibility clients until
// release(). Qt makes it as its event loop starts, and connects to the session bus for it
// first: several milliseconds, and more where there is no bus, as libdbus then tries to start
// one. Only one may be held at a time.
class HeldAccessibilityRoot
{
public:
    HeldAccessibilityRoot();
    // Stops holding without announcing anything.
    ~HeldAccessibilityRoot();
    HeldAccessibilityRoot(const HeldAccessibilityRoot &) = delete;
    HeldAccessibilityRoot &operator=(const HeldAccessibilityRoot &) = delete;

    // Stops holding and makes the announcement held back, if one was made.
    void release();

private:
    QAccessible::RootObjectHandler _previous;
    bool _holding = true;
};
