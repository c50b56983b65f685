#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

// Delivers pointer events to the native window holding a widget, at a point in the widget's
// coordinates: the toolkit then finds the child under the pointer, with its entries and
// leaves, as for the desktop's own events.
namespace Pointer {

inline void send(QWidget &widget, QEvent::Type type, QPointF position, Qt::MouseButton button,
                 Qt::MouseButtons held)
{
    QWidget &top = *widget.window();
    top.winId();
    const QPointF inWindow = widget.mapTo(&top, position);
    const QPointF global = widget.mapToGlobal(position);
    // The desktop tells a window that the pointer came in before anything else.
    if (!top.underMouse()) {
        QEnterEvent enter(inWindow, inWindow, global);
        QCoreApplication::sendEvent(top.windowHandle(), &enter);
    }
    QMouseEvent event(type, inWindow, global, button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(top.windowHandle(), &event);
}

inline void press(QWidget &widget, QPointF position, Qt::MouseButton button = Qt::LeftButton)
{
    send(widget, QEvent::MouseButtonPress, position, button, button);
}

// The second press of a quick pair reaches widgets as a double click.
inline void pressAgain(QWidget &widget, QPointF position, Qt::MouseButton button = Qt::LeftButton)
{
    send(widget, QEvent::MouseButtonDblClick, position, button, button);
}

inline void release(QWidget &widget, QPointF position, Qt::MouseButton button = Qt::LeftButton)
{
    send(widget, QEvent::MouseButtonRelease, position, button, Qt::NoButton);
}

inline void tap(QWidget &widget, QPointF position)
{
    press(widget, position);
    release(widget, position);
}

inline void move(QWidget &widget, QPointF position, Qt::MouseButtons held = Qt::NoButton)
{
    send(widget, QEvent::MouseMove, position, Qt::NoButton, held);
}

// The pointer leaves the window.
inline void leave(QWidget &widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget.window()->windowHandle(), &event);
}

} // namespace Pointer
