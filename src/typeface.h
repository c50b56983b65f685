#pragma once

#include <QColor>
#include <QString>
#include <QTextLayout>

#include <memory>

struct TextStyle
{
    QString family;
    int weight;
    int pixelSize;
    QColor colour;
};

// Text broken into lines, ready to draw, and whether a stand-in face had to set it.
struct LaidOutText
{
    std::unique_ptr<QTextLayout> layout;
    bool standIn = false;
};

// Sets text in named families whose faces are obtained at run time.
class Typeface
{
public:
    virtual ~Typeface() = default;

    // `text` in `style`, broken into lines at most `width` wide, at word boundaries or inside
    // words too long for a line, each line centred. Until the family's face is available the
    // toolkit's default face stands in.
    virtual LaidOutText layOut(const QString &text, const TextStyle &style, qreal width) = 0;
};

// Serves one family from a font file bundled with the program, registered with the toolkit from
// its bytes. A failed registration is reported and tried again on the next request; a
// registered face is never registered again.
class BundledTypeface final : public Typeface
{
public:
    BundledTypeface(QString family, QString fontFile);

    LaidOutText layOut(const QString &text, const TextStyle &style, qreal width) override;

private:
    bool registerFace();

    QString _family;
    QString _fontFile;
    QString _registeredFamily; // the face's own family name, once registered
};
