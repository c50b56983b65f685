#pragma once

#include "windowcontrol.h"

#include <QPoint>
#include <QSet>
#include <QStringList>

#include <utility>
#include <vector>

// Records window requests by name. A request completes at once unless it is named in
// `failing` (it then fails) or in `holding` (it waits for completeHeld()).
class FakeWindowControl final : public WindowControl
{
public:
    QStringList calls;
    QSet<QString> failing;
    QSet<QString> holding;
    std::optional<WindowOptions> options;
    QPoint position;

    // Completes the held requests, oldest first, and returns how many there were.
    int completeHeld()
    {
        auto held = std::exchange(_held, {});
        for (auto &[name, done] : held)
            answer(name, done);
        return int(held.size());
    }

    void initialise(Completion done) override { request("initialise", std::move(done)); }
    void prepareForShowing(const WindowOptions &windowOptions, Completion ready) override
    {
        options = windowOptions;
        request("prepareForShowing", std::move(ready));
    }
    void removeFrame(Completion done) override { request("removeFrame", std::move(done)); }
    void setPosition(QPoint topLeft, Completion done) override
    {
        position = topLeft;
        request("setPosition", std::move(done));
    }
    void show(Completion done) override { request("show", std::move(done)); }
    void focus(Completion done) override { request("focus", std::move(done)); }
    void startDrag(Completion done) override { request("startDrag", std::move(done)); }
    void startKeyboardMove(Completion done) override
    {
        request("startKeyboardMove", std::move(done));
    }
    void close(Completion done) override { request("close", std::move(done)); }

private:
    void request(const QString &name, Completion done)
    {
        calls << name;
        if (holding.contains(name))
            _held.emplace_back(name, std::move(done));
        else
            answer(name, done);
    }

    void answer(const QString &name, const Completion &done)
    {
        if (failing.contains(name))
            done(RequestFailure{name, QStringLiteral("refused by the test")});
        else
            done(std::nullopt);
    }

    std::vector<std::pair<QString, Completion>> _held;
};
