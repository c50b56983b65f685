/*
 * Parses an SVG file on the first request for its size or a paint, and serves both from the one
 * renderer kept. An unusable file leaves no renderer: the size is then an empty QSizeF and
 * painting does nothing.
 */
#include "svgpicture.h"

#include "logging.h"

#include <QCoreApplication>
#include <QSvgRenderer>

#include <cmath>

namespace {

// Card pictures are a few hundred units across; a size beyond this means a broken file.
constexpr qreal maxSide = 65'536;

// Both sides must be finite, above zero and within the limit: 300 by 200 passes, 300 by 0 does
// not.
bool sensible(const QSizeF &size)
{
    return std::isfinite(size.width()) && std::isfinite(size.height()) && !size.isEmpty()
           && size.width() <= maxSide && size.height() <= maxSide;
}

} // namespace

SvgPicture::SvgPicture(QString path)
    : _path(std::move(path))
{}

SvgPicture::~SvgPicture() = default;

QSvgRenderer *SvgPicture::renderer()
{
    if (_loaded)
        return _renderer.get();
    // Set before parsing, so a broken file is read and reported once, not at every paint.
    _loaded = true;

    auto renderer = std::make_unique<QSvgRenderer>(_path);
    if (renderer->isValid() && sensible(renderer->viewBoxF().size())
        && sensible(renderer->defaultSize()))
        _renderer = std::move(renderer);
    else
        qCWarning(lcTolvane).noquote()
            << QCoreApplication::translate("SvgPicture", "cannot use the picture %1").arg(_path);
    return _renderer.get();
}

QSizeF SvgPicture::size()
{
    QSvgRenderer *svg = renderer();
    return svg ? svg->viewBoxF().size() : QSizeF();
}

void SvgPicture::render(QPainter &painter, const QRectF &target)
{
    if (QSvgRenderer *svg = renderer())
        svg->render(&painter, target);
}
