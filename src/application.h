#pragma once

#include <functional>

class MyAppState;

// Runs Tolvane until its window closes and returns the exit status. `mounted` sees the card
// once it exists; diagnostic builds use it to observe the card.
int runTolvane(char *programName, const std::function<void(MyAppState &)> &mounted = {});
