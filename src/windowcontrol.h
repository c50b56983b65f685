#pragma once

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

struct RequestFailure
{
    QString request;
    QString reason;
};

// Called once when a window request has been dealt with; carries the failure, if any.
using Completion = std::function<void(const std::optional<RequestFailure> &failure)>;

enum class TitleBarStyle { Normal, Hidden };

struct WindowOptions
{
    QSize size;
    bool alwaysOnTop = false;
    QColor background;
    bool skipTaskbar = false;
    TitleBarStyle titleBarStyle = TitleBarStyle::Normal;
};

// Acts on the program's native window. Every request is asynchronous and reports through its
// completion; callers issue a request only after the previous one of theirs has completed.
class WindowControl
{
public:
    virtual ~WindowControl() = default;

    virtual void initialise(Completion done) = 0;
    // Brings the window into the shape `options` describe, then calls `ready`.
    virtual void prepareForShowing(const WindowOptions &options, Completion ready) = 0;
    virtual void removeFrame(Completion done) = 0;
    virtual void setPosition(QPoint topLeft, Completion done) = 0;
    virtual void show(Completion done) = 0;
    virtual void focus(Completion done) = 0;
    // Lets the window manager move the window while the pressed button is held.
    virtual void startDrag(Completion done) = 0;
    // Lets the window manager move the window with the arrow keys, as its own move command does.
    virtual void startKeyboardMove(Completion done) = 0;
    // Closes the window, which ends the program.
    virtual void close(Completion done) = 0;
};
