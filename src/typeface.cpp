#include "typeface.h"

#include "logging.h"

#include <QFontDatabase>

BundledTypeface::BundledTypeface(QString family, QString fontFile)
    : _family(std::move(family))
    , _fontFile(std::move(fontFile))
{}

QFont BundledTypeface::font(const QString &family, int weight, int pixelSize)
{
    if (family == _family && _loadedFamily.isEmpty()) {
        const int id = QFontDatabase::addApplicationFont(_fontFile);
        _loadedFamily = QFontDatabase::applicationFontFamilies(id).value(0);
        if (_loadedFamily.isEmpty())
            qCWarning(lcTolvane).noquote() << "could not load the" << family << "typeface from"
                                           << _fontFile << "- using the default face";
    }
    QFont font(family == _family && !_loadedFamily.isEmpty() ? _loadedFamily : family);
    font.setWeight(QFont::Weight(weight));
    font.setPixelSize(pixelSize);
    return font;
}
