/*
 * Finds where a window can be seen whole, by clamping it into each area and keeping the shortest
 * move.
 */
#include "screenplacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace {

// The nearest place to `wanted` that keeps `extent` inside [low, high): the low end wins when
// the extent does not fit.
int clampedInto(int wanted, int extent, int low, int high)
{
    // With low 0, high 100 and extent 30, a wanted 90 becomes 70; with extent 120 the upper limit
    // is -20, and max() brings it back to 0.
    return std::max(low, std::min(wanted, high - extent));
}

} // namespace

bool whollyWithinOne(const QRect &window, const QList<QRect> &areas)
{
    return std::ranges::any_of(areas, [&](const QRect &area) { return area.contains(window); });
}

QPoint placedWithin(const QRect &window, const QList<QRect> &areas)
{
    if (areas.isEmpty() || whollyWithinOne(window, areas))
        return window.topLeft();
    QPoint best = window.topLeft();
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (const QRect &area : areas) {
        // The exclusive end is left() + width(); QRect::right() is one less and would stop the
        // window a pixel short.
        const QPoint place(
            clampedInto(window.x(), window.width(), area.left(), area.left() + area.width()),
            clampedInto(window.y(), window.height(), area.top(), area.top() + area.height()));
        const QPoint move = place - window.topLeft();
        // Squared distances order the moves as true ones would; 64 bits keep the products from
        // overflowing int.
        const qint64 distance = qint64(move.x()) * move.x() + qint64(move.y()) * move.y();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = place;
        }
    }
    return best;
}

QList<QRect> availableScreenAreas()
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}
