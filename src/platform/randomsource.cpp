/*
 * Draws from Qt's global generator, in 64 bits so that large bounds are not cut.
 */
#include "randomsource.h"

#include <QRandomGenerator>

std::size_t PlatformRandom::below(std::size_t bound)
{
    return std::size_t(QRandomGenerator::global()->bounded(quint64(bound)));
}
