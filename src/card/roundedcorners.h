#pragma once

#include <QRectF>

class QImage;

// Clears what lies outside the rounded corners of `rect` (logical pixels) in `layer`, as a clip
// to that rounded rectangle would have kept it clear. Only the four corners are worked on, in
// plain loops: the rest of the layer is left as it is.
void roundCorners(QImage &layer, const QRectF &rect, qreal radius);
