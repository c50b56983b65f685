#pragma once

#include <QImage>
#include <QString>

class Picture;
class QPainter;
class Typeface;

// Paints the quest card, back to front, from what the card shows: the quest and the refresh
// icon's rotation.
class CardPainter
{
public:
    CardPainter(Typeface &typeface, Picture &background, Picture &exit, Picture &refresh);

    void paint(QPainter &painter, const QString &quest, double refreshAngle);

private:
    const QImage &shadow(qreal dpr);

    Typeface &_typeface;
    Picture &_background;
    Picture &_exit;
    Picture &_refresh;
    QImage _shadow; // the blur is costly: rendered once per device pixel ratio
};
