#pragma once

#include "picture.h"

#include <QString>

#include <memory>

class QSvgRenderer;

// An SVG file, parsed once on first use and kept for every later paint.
class SvgPicture final : public Picture
{
public:
    explicit SvgPicture(QString path);
    ~SvgPicture() override;

    QSizeF size() override;
    void render(QPainter &painter, const QRectF &target) override;

private:
    QSvgRenderer *renderer();

    QString _path;
    bool _loaded = false;
    std::unique_ptr<QSvgRenderer> _renderer; // null when the file is unusable
};
