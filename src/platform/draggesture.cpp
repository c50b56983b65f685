/*
 * Steps a drag from armed through handed over to following, on times the caller passes in; until
 * handedOver() reports the answer, each further motion asks for HandOver again.
 */
#include "draggesture.h"

DragGesture::Step DragGesture::moved(TimePoint now)
{
    switch (_state) {
    case State::Armed:
        return Step::HandOver;
    case State::HandedOver:
        // The deadline itself counts as expired: motion 149 ms after the offer is ignored, at 150
        // ms it is followed.
        if (now < _handoverDeadline)
            return Step::Nothing;
        _state = State::Following;
        return Step::Follow;
    case State::Following:
        return Step::Follow;
    case State::None:
        break;
    }
    return Step::Nothing;
}

DragGesture::Step DragGesture::handedOver(bool offered, TimePoint now)
{
    if (_state != State::Armed)
        return Step::Nothing;
    if (!offered) {
        _state = State::Following;
        return Step::Follow;
    }
    _state = State::HandedOver;
    _handoverDeadline = now + handoverPatience;
    return Step::Nothing;
}
