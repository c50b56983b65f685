#pragma once

#include "windowmanagerrequests.h"

#include <QStringList>

// A window manager that notes each request as a line ("place 1100 400") and answers as the test
// sets: by default as where there is none to ask.
class FakeWindowManager final : public WindowManagerRequests
{
public:
    QStringList asked;
    bool buttonHeld = true;
    bool moves = false;

    void addSkipTaskbarState(WId) override { asked << QStringLiteral("skip taskbar"); }
    void requestPlace(WId, QPoint place) override
    {
        asked << QStringLiteral("place %1 %2").arg(place.x()).arg(place.y());
    }
    bool primaryButtonHeld(WId) override { return buttonHeld; }
    bool windowManagerMoves() override { return moves; }
    void startKeyboardMove(WId, QPoint from) override
    {
        asked << QStringLiteral("keyboard move %1 %2").arg(from.x()).arg(from.y());
    }
    void cancelMove(WId) override { asked << QStringLiteral("cancel move"); }
};
