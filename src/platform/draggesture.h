#pragma once

#include <chrono>

// The rules of one drag of the window, from the request to the end of its press. A drag is
// armed by the request and starts on the first motion with the button still held, never on the
// press itself (`moveStartedAfterRelease`). A window manager that offers to move the window is
// given a moment to take the pointer; where it does not, the window follows the pointer itself.
class DragGesture
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    // How long a window manager that offered to move the window has to take the pointer. Until
    // it does, motion may still reach us; answering it would fight the manager over the move.
    static constexpr std::chrono::milliseconds handoverPatience{150};

    enum class State { None, Armed, HandedOver, Following };
    // What a motion with the button held asks of the window.
    enum class Step {
        Nothing,  // the window manager has the move, or may still take it
        HandOver, // ask the window manager to move the window, then call handedOver()
        Follow,   // move the window with the pointer
    };

    State state() const { return _state; }
    void arm() { _state = State::Armed; }
    void end() { _state = State::None; }

    Step moved(TimePoint now);
    // The window manager's answer to the HandOver step: whether it offered to move the window.
    Step handedOver(bool offered, TimePoint now);

private:
    State _state = State::None;
    TimePoint _handoverDeadline;
};
