#include "faceparagraph.h"

#include "fontface.h"
#include "typeface.h"

#include <QImage>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

struct Line
{
    qsizetype start;
    qsizetype end; // one past its last UTF-16 unit
};

// Where a line may end: after each position the finder reports, and at the text's end.
std::vector<qsizetype> boundaries(QTextBoundaryFinder::BoundaryType type, const QString &text)
{
    std::vector<qsizetype> ends;
    QTextBoundaryFinder finder(type, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        ends.push_back(at);
    return ends;
}

// The widths of the text's UTF-16 units, each glyph's advance counted at its cluster.
class Widths
{
public:
    Widths(const QString &text, const std::vector<FontFace::Glyph> &glyphs)
        : _text(text)
        , _advances(std::size_t(text.size()), 0.0)
    {
        for (const FontFace::Glyph &glyph : glyphs)
            _advances[std::size_t(glyph.cluster)] += glyph.advance;
    }

    // What [start, end) takes on a line, spaces at its end not counted.
    qreal of(qsizetype start, qsizetype end) const
    {
        while (end > start && _text.at(end - 1).isSpace())
            --end;
        qreal width = 0;
        for (qsizetype i = start; i < end; ++i)
            width += _advances[std::size_t(i)];
        return width;
    }

private:
    const QString &_text;
    std::vector<qreal> _advances;
};

// Greedy filling: each line takes as much as fits.
std::vector<Line> breakLines(const QString &text, const Widths &widths, qreal width)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    qsizetype fits = 0; // the furthest end found so far that fits on the current line
    const auto endLine = [&] {
        lines.push_back({start, fits});
        start = fits;
    };
    for (const qsizetype end : boundaries(QTextBoundaryFinder::Line, text)) {
        if (widths.of(start, end) > width && fits > start)
            endLine();
        if (widths.of(start, end) <= width) {
            fits = end;
            continue;
        }
        // A word wider than the column is broken between characters.
        for (const qsizetype grapheme : boundaries(QTextBoundaryFinder::Grapheme, text)) {
            if (grapheme <= start || grapheme > end)
                continue;
            if (widths.of(start, grapheme) > width && fits > start)
                endLine();
            fits = grapheme;
        }
    }
    if (start < text.size())
        lines.push_back({start, text.size()});
    return lines;
}

} // namespace

FaceParagraph::FaceParagraph(std::shared_ptr<FontFace> face, const QString &text,
                             const TextStyle &style, qreal width)
    : _face(std::move(face))
    , _pixelSize(style.pixelSize)
    , _colour(qPremultiply(style.colour.rgba()))
{
    const std::vector<FontFace::Glyph> glyphs = _face->shape(text, _pixelSize);
    const Widths widths(text, glyphs);
    const qreal ascent = _face->ascent(_pixelSize);
    const qreal lineHeight = ascent + _face->descent(_pixelSize);

    qreal top = 0;
    for (const Line &line : breakLines(text, widths, width)) {
        QPointF pen((width - widths.of(line.start, line.end)) / 2, top + ascent);
        for (const FontFace::Glyph &glyph : glyphs) {
            if (glyph.cluster < line.start || glyph.cluster >= line.end)
                continue;
            _glyphs.push_back({glyph.id, pen});
            _reach |= _face->inkBounds(glyph.id, _pixelSize).translated(pen);
            pen.rx() += glyph.advance;
        }
        top += lineHeight;
    }
    // Antialiasing reaches a pixel further, and a glyph drawn may sit up to half a pixel from
    // where it was laid out.
    if (!_reach.isEmpty())
        _reach.adjust(-2, -2, 2, 2);
}

QString FaceParagraph::faceName() const
{
    return _face->familyName();
}

void FaceParagraph::draw(QImage &target, QPointF origin) const
{
    const qreal dpr = target.devicePixelRatio();
    for (const Placed &placed : _glyphs)
        _face->draw(target, placed.glyph, _pixelSize * dpr, (origin + placed.pen) * dpr, _colour);
}
