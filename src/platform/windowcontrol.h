#pragma once

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

// Why a window request could not be carried out, in the user's language.
struct RequestFailure
{
    QString request;
    QString reason;
};

// What a request that can fail returns: nothing when it was carried out.
using RequestResult = std::optional<RequestFailure>;

// Reports a failed window request once, on stderr through Qt's logging.
void reportFailure(const RequestFailure &failure);

// The window's shape, fixed once before it is shown. Its title bar stays the normal one and it
// is never kept above other windows.
struct WindowOptions
{
    QSize size;
    QColor background;
    bool skipTaskbar = false;
};

// Acts on the program's native window. Every request has been carried out when it returns.
class WindowControl
{
public:
    virtual ~WindowControl() = default;

    [[nodiscard]] virtual RequestResult initialise() = 0;
    // Brings the window, whatever state it is in, into the shape `options` describe.
    virtual void prepareForShowing(const WindowOptions &options) = 0;
    virtual void removeFrame() = 0;
    virtual void setPosition(QPoint topLeft) = 0;
    virtual void show() = 0;
    virtual void focus() = 0;
    // Lets the window move with the pointer while the pressed button is held.
    [[nodiscard]] virtual RequestResult startDrag() = 0;
    // Lets the window manager move the window with the arrow keys, as its own move command does.
    [[nodiscard]] virtual RequestResult startKeyboardMove() = 0;
    // Closes the window, which ends the program.
    [[nodiscard]] virtual RequestResult close() = 0;
};
