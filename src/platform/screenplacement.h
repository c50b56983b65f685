#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// Whether `window` lies wholly within one of `areas`.
bool whollyWithinOne(const QRect &window, const QList<QRect> &areas);

// Where `window` should be to be seen whole: where it is, if it lies wholly within one of
// `areas`; otherwise moved the least distance that puts it wholly inside one of them, or as far
// inside as an area smaller than the window allows (its top-left corner first); of two areas
// equally near, the first. Returns the top-left corner; with no areas at all, the window stays
// where it is.
QPoint placedWithin(const QRect &window, const QList<QRect> &areas);

// What windows may use of every screen, without panels and docks.
QList<QRect> availableScreenAreas();
