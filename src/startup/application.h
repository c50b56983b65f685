#pragma once

#include <functional>

class QuestCard;
class Translations;
class WindowControl;

// Sees the card once it is mounted, with the window control it was given.
using MountedHook = std::function<void(QuestCard &, WindowControl &)>;

// Runs Tolvane in the language of `translations` until its window closes, and returns the exit
// status. Diagnostic builds and tests observe the card through `mounted`.
int runTolvane(char *programName, Translations &translations, const MountedHook &mounted = {});
