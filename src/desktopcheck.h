#pragma once

#include <QString>

// Qt aborts when it cannot reach the X server it is meant to use. Asking first turns that into
// a plain message. Returns why no desktop can be reached, or an empty string when one can or
// when another platform than X11 was chosen.
QString unreachableDesktop();
