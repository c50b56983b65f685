#pragma once

#include "paragraph.h"

#include <QColor>
#include <QTextLayout>

struct TextStyle;

// Text set by the toolkit in whatever face it finds for the family, breaking lines at word
// boundaries, or anywhere in a word too long for the column, and centring each.
class ToolkitParagraph final : public Paragraph
{
public:
    ToolkitParagraph(const QString &text, const TextStyle &style, qreal width);

    QString faceName() const override;
    bool standIn() const override { return true; }
    QRectF reach() const override;
    void draw(QImage &target, QPointF origin) const override;

private:
    QTextLayout _layout;
    QColor _colour;
};
