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

// Sets text in one family served from a font file bundled with the program, registered with
// the toolkit from its bytes. A failed registration is reported and tried again on the next
// request; a registered face is never registered again.
class Typeface
{
public:
    Typeface(QString family, QString fontFile);

    // `text` in `style`, broken into lines at most `width` wide, at word boundaries or inside
    // words too long for a line, each line centred. Other families, and this one until its face
    // is available, are set in the toolkit's default face.
    LaidOutText layOut(const QString &text, const TextStyle &style, qreal width);

private:
    bool registerFace();

    QString _family;
    QString _fontFile;
    QString _registeredFamily; // the face's own family name, once registered
};
