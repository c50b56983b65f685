/*
 * Loads an SVG picture from its file when its size or drawing is first asked for, and keeps the
 * outcome, good or bad. The bytes must pass svgRefusal() before QSvgRenderer parses them, and the
 * sizes it then finds must be sensible. A picture refused at any of these steps is logged once,
 * reports an invalid size and draws nothing.
 */
#include "svgpicture.h"

#include "logging.h"
#include "svgscreen.h"

#include <QFile>
#include <QSvgRenderer>

#include <cmath>

namespace {

// Card pictures are a few hundred units across; a declared size beyond this is damage.
constexpr qreal maxSide = 65'536;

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
    // Set before the attempt, so that a failed load is neither repeated nor logged again on each
    // repaint.
    _loaded = true;

    QFile file(_path);
    QString refusal;
    if (!file.open(QIODevice::ReadOnly)) {
        refusal = file.errorString();
    } else {
        // One byte past the limit is enough for svgRefusal() to see that the file is too large,
        // however long it is.
        const QByteArray document = file.read(maxSvgBytes + 1);
        refusal = svgRefusal(document);
        if (refusal.isEmpty()) {
            auto renderer = std::make_unique<QSvgRenderer>(document);
            if (!renderer->isValid())
                refusal = QStringLiteral("not an SVG picture");
            else if (!sensible(renderer->viewBoxF().size()) || !sensible(renderer->defaultSize()))
                refusal = QStringLiteral("its size is out of range");
            else
                _renderer = std::move(renderer);
        }
    }
    if (!refusal.isEmpty())
        qCWarning(lcTolvane).noquote() << "cannot use the picture" << _path << "-" << refusal;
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
