#pragma once

#include "commandline.h"

class Translations;

// Starting with the desktop session, the freedesktop.org way: one desktop entry, the menu's own
// with the Exec of the program that was run, in the user's autostart folder, which desktops
// start at login as the XDG Autostart specification has them. Written only when the user asks.
namespace Autostart {

// $XDG_CONFIG_HOME/autostart, or ~/.config/autostart where that is unset, empty or relative.
QString folder();

// Writes the entry whole, or leaves nothing; says where, in the user's language.
CommandLineAnswer enable(const Translations &translations);
// Removes the entry where it is there, and only that entry.
CommandLineAnswer disable(const Translations &translations);

} // namespace Autostart
