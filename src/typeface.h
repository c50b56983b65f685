#pragma once

#include "paragraph.h"

#include <QColor>
#include <QString>

#include <memory>

class FontFace;

struct TextStyle
{
    QString family;
    int weight;
    int pixelSize;
    QColor colour;
};

// Sets text in named families whose faces are obtained at run time.
class Typeface
{
public:
    virtual ~Typeface() = default;

    // `text` in `style`, broken into lines at most `width` wide and each centred, set at once.
    // Until the family's face is available the toolkit's default face stands in.
    virtual std::unique_ptr<Paragraph> setText(const QString &text, const TextStyle &style,
                                               qreal width) = 0;
};

// Serves one family from a font file bundled with the program, read straight from the file:
// the toolkit's font database, and the system's font configuration behind it, are left alone
// unless the face fails. A failed load is reported and tried again on the next request; a
// loaded face is never loaded again.
class BundledTypeface final : public Typeface
{
public:
    BundledTypeface(QString family, QString fontFile);
    ~BundledTypeface() override;

    std::unique_ptr<Paragraph> setText(const QString &text, const TextStyle &style,
                                       qreal width) override;

private:
    QString _family;
    QString _fontFile;
    std::shared_ptr<FontFace> _face; // once loaded
};
