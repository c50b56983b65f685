#pragma once

#include <QFont>
#include <QString>

// Gives text styles in named families whose faces are obtained at run time.
class Typeface
{
public:
    virtual ~Typeface() = default;

    // A font in `family`, returned at once. Until the family's face is available the font
    // falls back to the toolkit's default face.
    virtual QFont font(const QString &family, int weight, int pixelSize) = 0;
};

// Serves one family from a font file bundled with the program. A failed load is reported and
// tried again on the next request; a loaded face is never loaded again.
class BundledTypeface final : public Typeface
{
public:
    BundledTypeface(QString family, QString fontFile);

    QFont font(const QString &family, int weight, int pixelSize) override;

private:
    QString _family;
    QString _fontFile;
    QString _loadedFamily; // the face's own family name, once loaded
};
