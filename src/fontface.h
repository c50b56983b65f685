#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

// One face read with FreeType from its file's bytes. Measures are in pixels at the size asked
// for, y downwards from the baseline. It keeps the coverage of every glyph it has drawn, for
// each size and quarter-pixel position.
//
// Text is set character by character, each glyph advancing by its own width: the bundled face
// has no kerning and no substitutions, so there is nothing more to shape.
class FontFace
{
public:
    // Null, with `error` set, if `path` cannot be read or holds no face FreeType can read.
    static std::shared_ptr<FontFace> load(const QString &path, QString &error);
    ~FontFace();
    FontFace(const FontFace &) = delete;
    FontFace &operator=(const FontFace &) = delete;

    struct Glyph
    {
        unsigned id;
        int cluster; // index of the first UTF-16 unit of the text it draws
        qreal advance;
    };

    QString familyName() const;
    qreal ascent(qreal pixelSize) const;
    qreal descent(qreal pixelSize) const;
    // Left-to-right text as glyphs, in logical order.
    std::vector<Glyph> shape(const QString &text, qreal pixelSize) const;
    // Where a glyph's ink lies around its pen position.
    QRectF inkBounds(unsigned glyph, qreal pixelSize);
    // Blends a glyph in `colour` (premultiplied) into `target`, with its pen at `pen` in the
    // target's own pixels.
    void draw(QImage &target, unsigned glyph, qreal pixelSize, QPointF pen, QRgb colour);

private:
    struct Coverage
    {
        QImage mask;   // Format_Alpha8
        QPoint offset; // of the mask's top-left corner from the pen
    };

    FontFace() = default;
    const Coverage &coverage(unsigned glyph, qreal pixelSize, int quarter);

    QFile _file;
    QByteArray _data; // the file's bytes, which FreeType reads the face from
    FT_LibraryRec_ *_library = nullptr;
    FT_FaceRec_ *_face = nullptr;
    qreal _unitsPerEm = 0;
    long _charSize = 0;                              // the size FreeType is set to, in 1/64 pixel
    std::unordered_map<unsigned, QRectF> _inkBounds; // in the face's units
    std::unordered_map<quint64, Coverage> _coverage;
};
