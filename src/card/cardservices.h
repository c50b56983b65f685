#pragma once

class Clock;
class Picture;
class RandomSource;
class Typeface;
class WindowControl;

// The platform services the quest card works with. All outlive the card.
struct CardServices
{
    WindowControl &window;
    Clock &clock;
    RandomSource &random;
    Typeface &typeface;
    Picture &background;
    Picture &exit;
    Picture &refresh;
};
