#pragma once

#include <QApplication>

// Reports the exception being handled, once, on stderr through Qt's logging. Only for use inside
// a catch block.
void reportUnhandledError();

// An exception escaping an event handler would end the program: this is the boundary where it
// is caught, reported once, and the event loop goes on.
class GuardedApplication final : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override;
};
