#pragma once

#include "commandline.h"

class Translations;

// Starting with the user's desktop session, written only when the user asks: a desktop entry in
// the XDG autostart folder (xdgautostart.cpp), or the user's Run value on Windows
// (registryautostart.cpp).
namespace Autostart {

// Writes the entry whole, or leaves nothing; says where, in the user's language.
CommandLineAnswer enable(const Translations &translations);
// Removes the entry where it is there, and only that entry.
CommandLineAnswer disable(const Translations &translations);

} // namespace Autostart
