/*
 * Breaks text into centred lines, in the bundled face when the style names its family and in the
 * default face otherwise. The font file is read only when such a text is first laid out. The
 * family name found then is kept, and marks the face as registered for later calls.
 */
#include "typeface.h"

#include "logging.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>

Typeface::Typeface(QString family, QString fontFile)
    : _family(std::move(family))
    , _fontFile(std::move(fontFile))
{}

bool Typeface::registerFace()
{
    if (!_registeredFamily.isEmpty())
        return true;
    QFile file(_fontFile);
    QString error;
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
    } else {
        const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
        // A font that was refused has id -1 and no families, so value(0) gives an empty name: the
        // face stays unregistered and the next request tries again.
        _registeredFamily = QFontDatabase::applicationFontFamilies(id).value(0);
        if (_registeredFamily.isEmpty())
            error = QCoreApplication::translate("Typeface", "not a font the toolkit can read");
    }
    if (!error.isEmpty())
        qCWarning(lcTolvane).noquote()
            << QCoreApplication::translate(
                   "Typeface",
                   "could not load the %1 typeface from %2 - %3 - using the default face")
                   .arg(_family, _fontFile, error);
    return error.isEmpty();
}

LaidOutText Typeface::layOut(const QString &text, const TextStyle &style, qreal width)
{
    // The one face serves every weight asked of its family.
    const bool ownFace = style.family == _family && registerFace();
    QFont font = ownFace ? QFont(_registeredFamily) : QFont();
    font.setWeight(QFont::Weight(style.weight));
    font.setPixelSize(style.pixelSize);

    // The caller owns the layout; the flag tells it that the default face was used.
    LaidOutText laidOut{std::make_unique<QTextLayout>(text, font), !ownFace};
    QTextLayout &layout = *laidOut.layout;
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    // createLine() returns an invalid line once the text is used up. Each line starts where the
    // one above ends: heights of 20 give 0, 20, 40.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return laidOut;
}
