/*
 * Turns two environment variables into one yes or no, which sets all three flags alike.
 */
#include "desktophabits.h"

#include <QByteArray>
#include <QByteArrayList>

DesktopHabits DesktopHabits::ofSession()
{
    // `Sway:wlroots` matches: whole entries are compared, in lower case.
    const bool sway = !qEnvironmentVariableIsEmpty("SWAYSOCK")
                      || qgetenv("XDG_CURRENT_DESKTOP").toLower().split(':').contains("sway");
    return {.pointerFromPressedPlace = sway,
            .keyboardTakenAtCommits = sway,
            .movesXWaylandWindowsBack = sway};
}
