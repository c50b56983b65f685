#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

// Delivers pointer events straight to a widget, as the toolkit would after hit-testing.
namespace Pointer {

inline void send(QWidget &widget, QEvent::Type type, QPointF position, Qt::MouseButton button,
                 Qt::MouseButtons held)
{
    QMouseEvent event(type, position, widget.mapToGlobal(position), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

inline void press(QWidget &widget, QPointF position)
{
    send(widget, QEvent::MouseButtonPress, position, Qt::LeftButton, Qt::LeftButton);
}

// The second press of a quick pair reaches widgets as a double click.
inline void pressAgain(QWidget &widget, QPointF position)
{
    send(widget, QEvent::MouseButtonDblClick, position, Qt::LeftButton, Qt::LeftButton);
}

inline void release(QWidget &widget, QPointF position)
{
    send(widget, QEvent::MouseButtonRelease, position, Qt::LeftButton, Qt::NoButton);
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

inline void leave(QWidget &widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &event);
}

} // namespace Pointer
