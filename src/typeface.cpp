/*
 * Sets text in the bundled face when the style names its family, and otherwise through the
 * toolkit. The font file is loaded at the first such request, and the loaded face is kept for
 * later ones.
 */
#include "typeface.h"

#include "faceparagraph.h"
#include "fontface.h"
#include "logging.h"
#include "toolkitparagraph.h"

BundledTypeface::BundledTypeface(QString family, QString fontFile)
    : _family(std::move(family))
    , _fontFile(std::move(fontFile))
{}

BundledTypeface::~BundledTypeface() = default;

std::unique_ptr<Paragraph> BundledTypeface::setText(const QString &text, const TextStyle &style,
                                                    qreal width)
{
    // A failed load leaves _face empty, so the next request for this family tries the file again,
    // and warns again if that fails too.
    if (style.family == _family && !_face) {
        QString error;
        _face = FontFace::load(_fontFile, error);
        if (!_face)
            qCWarning(lcTolvane).noquote()
                << "could not load the" << _family << "typeface from" << _fontFile << "-" << error
                << "- using the default face";
    }
    // The one face serves every weight asked of its family.
    if (style.family == _family && _face)
        return std::make_unique<FaceParagraph>(_face, text, style, width);
    return std::make_unique<ToolkitParagraph>(text, style, width);
}
