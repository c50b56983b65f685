#pragma once

#include <QDir>

#include <unistd.h>

// How many descriptors this process has open.
inline qsizetype openDescriptors()
{
    return QDir(QStringLiteral("/proc/self/fd")).count();
}

// Standard input closed while the object lives, as for a program started without one, so that
// the next descriptor opened is 0; given back after.
class StandardInputClosed
{
public:
    StandardInputClosed()
        : _saved(::dup(STDIN_FILENO))
    {
        ::close(STDIN_FILENO);
    }
    ~StandardInputClosed()
    {
        ::dup2(_saved, STDIN_FILENO);
        ::close(_saved);
    }
    StandardInputClosed(const StandardInputClosed &) = delete;
    StandardInputClosed &operator=(const StandardInputClosed &) = delete;

private:
    int _saved;
};
