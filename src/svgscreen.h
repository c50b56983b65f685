#pragma once

#include <QByteArray>
#include <QString>

// Pictures ship with the program, but a damaged or replaced file must not be able to stall or
// exhaust it. This looks at an SVG document before it is parsed for drawing and says why it is
// refused, or returns an empty string for a document that is safe to parse.
// Larger documents are refused unread.
inline constexpr qsizetype maxSvgBytes = 1 << 20;

QString svgRefusal(const QByteArray &document);
