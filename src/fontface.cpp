/*
 * Turns text into glyphs and glyphs into blended pixels with FreeType. After load(), shape() and
 * inkBounds() measure in the face's own units and scale the result, so they leave FreeType's
 * current size alone. draw() snaps the pen to a pixel row and a quarter column, then blends the
 * mask it gets from coverage(). Each glyph load overwrites the face's one glyph slot, so results
 * are copied out at once, into caches that last as long as the face.
 */
#include "fontface.h"

#include "blend.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <cmath>
#include <cstring>

namespace {

// FreeType measures in 1/64 pixel.
constexpr int subunits = 64;
constexpr int quartersPerPixel = 4;

} // namespace

std::shared_ptr<FontFace> FontFace::load(const QString &path, QString &error)
{
    std::shared_ptr<FontFace> face(new FontFace);
    QFile &file = face->_file;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return nullptr;
    }
    // Mapped where it can be, from a file or a resource stored uncompressed: nothing is copied.
    if (const uchar *mapped = file.map(0, file.size()))
        face->_data =
            QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), qsizetype(file.size()));
    else
        face->_data = file.readAll();
    if (FT_Init_FreeType(&face->_library) != 0) {
        error = QStringLiteral("FreeType cannot start");
        return nullptr;
    }
    const auto *bytes = reinterpret_cast<const FT_Byte *>(face->_data.constData());
    // FreeType reads these bytes in place, so _data, and the open _file behind a mapping, must
    // outlive the face.
    if (FT_New_Memory_Face(face->_library, bytes, FT_Long(face->_data.size()), 0, &face->_face) != 0
        || !FT_IS_SCALABLE(face->_face)) {
        error = QStringLiteral("not a scalable font");
        return nullptr;
    }
    face->_unitsPerEm = face->_face->units_per_EM;
    return face;
}

FontFace::~FontFace()
{
    // Closing the library would destroy its faces too, so the face goes first. Either is null if
    // load() stopped early.
    if (_face)
        FT_Done_Face(_face);
    if (_library)
        FT_Done_FreeType(_library);
}

QString FontFace::familyName() const
{
    return QString::fromUtf8(_face->family_name);
}

qreal FontFace::ascent(qreal pixelSize) const
{
    return _face->ascender * pixelSize / _unitsPerEm;
}

qreal FontFace::descent(qreal pixelSize) const
{
    return -_face->descender * pixelSize / _unitsPerEm;
}

std::vector<FontFace::Glyph> FontFace::shape(const QString &text, qreal pixelSize) const
{
    const qreal scale = pixelSize / _unitsPerEm;
    std::vector<Glyph> glyphs;
    glyphs.reserve(std::size_t(text.size()));
    for (qsizetype at = 0; at < text.size();) {
        const int cluster = int(at);
        char32_t character = text.at(at++).unicode();
        // A surrogate pair is two units but one glyph: a letter, a pair and a letter get clusters
        // 0, 1 and 3. A lone surrogate is looked up as it stands.
        if (QChar::isHighSurrogate(character) && at < text.size() && text.at(at).isLowSurrogate())
            character = QChar::surrogateToUcs4(char16_t(character), text.at(at++).unicode());
        const unsigned id = FT_Get_Char_Index(_face, character);
        FT_Fixed advance = 0;
        FT_Get_Advance(_face, id, FT_LOAD_NO_SCALE, &advance);
        glyphs.push_back({id, cluster, advance * scale});
    }
    return glyphs;
}

QRectF FontFace::inkBounds(unsigned glyph, qreal pixelSize)
{
    auto found = _inkBounds.find(glyph);
    if (found == _inkBounds.end()) {
        QRectF bounds;
        // Cached in the face's units, one entry serves every size. A glyph that fails to load
        // keeps an empty rectangle.
        if (FT_Load_Glyph(_face, glyph, FT_LOAD_NO_SCALE) == 0) {
            const FT_Glyph_Metrics &metrics = _face->glyph->metrics;
            bounds =
                QRectF(metrics.horiBearingX, -metrics.horiBearingY, metrics.width, metrics.height);
        }
        found = _inkBounds.emplace(glyph, bounds).first;
    }
    const QRectF &units = found->second;
    const qreal scale = pixelSize / _unitsPerEm;
    return QRectF(units.topLeft() * scale, units.size() * scale);
}

void FontFace::draw(QImage &target, unsigned glyph, qreal pixelSize, QPointF pen, QRgb colour)
{
    // Pens stand on whole rows; across, a quarter pixel keeps joined script letters joined.
    const qreal across = std::floor(pen.x() * quartersPerPixel + 0.5) / quartersPerPixel;
    // A pen at 10.4 has become 10.5: column 10, quarter 2. Flooring keeps the quarter within 0 to
    // 3 left of the origin too: -0.3 gives column -1, quarter 3.
    const int column = int(std::floor(across));
    const int quarter = int((across - column) * quartersPerPixel);
    const Coverage &ink = coverage(glyph, pixelSize, quarter);
    const QPoint corner = QPoint(column, int(std::lround(pen.y()))) + ink.offset;

    // Clipped so that the loops stay inside both images; an empty mask leaves no rows to visit.
    const QRect area = QRect(corner, ink.mask.size()) & target.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Shifted by the corner, so that the target's x indexes the mask directly.
        const uchar *mask = ink.mask.constScanLine(y - corner.y()) - corner.x();
        auto *pixels = reinterpret_cast<QRgb *>(target.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (const uint cover = mask[x]) {
                const QRgb source = Blend::scaled(colour, cover);
                pixels[x] = Blend::over(source, pixels[x]);
            }
        }
    }
}

const FontFace::Coverage &FontFace::coverage(unsigned glyph, qreal pixelSize, int quarter)
{
    const long charSize = std::lround(pixelSize * subunits);
    // The quarter takes the low two bits, the size those above it and the glyph the upper half. A
    // size of 18 pixels counts as 1152.
    const quint64 key = quint64(glyph) << 32 | quint64(charSize) << 2 | quint64(quarter);
    if (const auto found = _coverage.find(key); found != _coverage.end())
        return found->second;

    // Entered before rendering, so a glyph that fails or has no outline is remembered as an empty
    // mask and not tried again.
    Coverage &ink = _coverage[key];
    // At 72 dots per inch a point is a pixel, so the size goes in as it is.
    if (charSize != _charSize && FT_Set_Char_Size(_face, 0, charSize, 72, 72) == 0)
        _charSize = charSize;
    // Unhinted, the shapes keep the proportions the layout measured at any size.
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0
        || _face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return ink;
    FT_Outline_Translate(&_face->glyph->outline, quarter * subunits / quartersPerPixel, 0);
    if (FT_Render_Glyph(_face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return ink;
    const FT_Bitmap &bitmap = _face->glyph->bitmap;
    ink.offset = QPoint(_face->glyph->bitmap_left, -_face->glyph->bitmap_top);
    ink.mask = QImage(int(bitmap.width), int(bitmap.rows), QImage::Format_Alpha8);
    for (int row = 0; row < int(bitmap.rows); ++row)
        std::memcpy(ink.mask.scanLine(row), bitmap.buffer + row * bitmap.pitch, bitmap.width);
    return ink;
}
