#pragma once

#include "windowcontrol.h"

#include <functional>

// Initialises the window service, mounts the card, then prepares the window, takes its frame
// away, places it at (1100, 400), shows it and gives it focus. A failure, reported once, ends
// the start: false then, and the window is not shown.
[[nodiscard]] bool startUp(WindowControl &window, const std::function<void()> &mountCard);
