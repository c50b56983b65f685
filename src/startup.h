#pragma once

#include "windowcontrol.h"

#include <functional>

inline constexpr QPoint startPosition{1100, 400};

// The window's shape from start to end: the card's size, transparent, no taskbar entry.
WindowOptions startWindowOptions();

// Initialises the window service, then mounts the card and starts preparing the window. When the
// window is prepared it loses its frame, moves to its place, shows and takes focus, each request
// after the previous one has completed. `startFailed` runs, after the failure is reported, when
// any step up to showing the window fails or mounting throws.
void startUp(WindowControl &window, std::function<void()> mountCard,
             std::function<void()> startFailed);
