/*
 * Takes the place of the real window control and keeps a log of what was asked of it, in order.
 * Requests that return a result go through answer(), which consults `failing`; the others are just
 * logged, two of them with their argument.
 */
#pragma once

#include "windowcontrol.h"

#include <QPoint>
#include <QSet>
#include <QStringList>

#include <optional>

// Records window requests by name. A request that can fail does when it is named in `failing`.
class FakeWindowControl final : public WindowControl
{
public:
    QStringList calls;
    QSet<QString> failing;
    // Empty until prepareForShowing() is called, then the options of the latest call.
    std::optional<WindowOptions> options;
    QPoint position;

    RequestResult initialise() override { return answer("initialise"); }
    void prepareForShowing(const WindowOptions &windowOptions) override
    {
        options = windowOptions;
        calls << "prepareForShowing";
    }
    void removeFrame() override { calls << "removeFrame"; }
    void setPosition(QPoint topLeft) override
    {
        position = topLeft;
        calls << "setPosition";
    }
    void show() override { calls << "show"; }
    void focus() override { calls << "focus"; }
    RequestResult startDrag() override { return answer("startDrag"); }
    RequestResult startKeyboardMove() override { return answer("startKeyboardMove"); }
    RequestResult close() override { return answer("close"); }

private:
    RequestResult answer(const QString &name)
    {
        // Logged before the outcome is decided, so a refused request shows in `calls` too.
        calls << name;
        if (failing.contains(name))
            return RequestFailure{name, QStringLiteral("refused by the test")};
        // No value means success.
        return std::nullopt;
    }
};
