#include "svgpicture.h"

#include <QSvgRenderer>

SvgPicture::SvgPicture(QString path)
    : _path(std::move(path))
{}

SvgPicture::~SvgPicture() = default;

QSvgRenderer *SvgPicture::renderer()
{
    if (!_loaded) {
        _loaded = true;
        auto renderer = std::make_unique<QSvgRenderer>(_path);
        if (renderer->isValid())
            _renderer = std::move(renderer);
    }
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
