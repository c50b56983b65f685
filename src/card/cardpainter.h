#pragma once

#include <QFont>
#include <QImage>
#include <QString>

class Picture;
class QPainter;
class Typeface;

// Paints the quest card, back to front, from what the card shows: the quest and the refresh
// icon's rotation. What does not change from frame to frame is rendered once, at the device's
// pixel ratio, and reused: the shadow with the background, the laid-out quest and the button
// pictures, which frames then only place and turn.
class CardPainter
{
public:
    CardPainter(Typeface &typeface, Picture &background, Picture &exit, Picture &refresh);

    // `focusBox`, unless empty, is the box of the button that the keyboard focus ring circles.
    void paint(QPainter &painter, const QString &quest, double refreshAngle,
               const QRectF &focusBox = {});
    // Renders ahead what a frame of `quest` at `dpr` needs and is not cached yet.
    void renderLayers(qreal dpr, const QString &quest);
    // The card's view was built anew: a quest set in a stand-in face is set again, so that a
    // face that failed to load is asked for once more.
    void viewRebuilt();

    // The font the quest on show was last drawn in, as the toolkit was asked for it.
    const QFont &questFont() const { return _questFont; }

    // What the refresh icon may cover at any rotation: all a turn of it needs repainted.
    static QRect refreshArea();

    // A cached layer and where it goes, in logical pixels: always on a whole device pixel, so
    // that frames place it pixel for pixel at any scale.
    struct PlacedLayer
    {
        QImage image;
        QPointF topLeft;
    };

private:
    const QImage &backdrop(qreal dpr);
    const PlacedLayer &questLayer(qreal dpr, const QString &quest);
    static const PlacedLayer &button(PlacedLayer &cache, Picture &picture, const QRectF &box,
                                     qreal dpr);

    Typeface &_typeface;
    Picture &_background;
    Picture &_exit;
    Picture &_refresh;

    QImage _backdrop;   // shadow, then the background clipped to the card
    PlacedLayer _quest; // the quest's lines, as far as their ink reaches
    QString _questText;
    QFont _questFont;
    bool _questInStandIn = false;
    PlacedLayer _exitButton; // each button's picture fitted into its box, with a clear margin
    PlacedLayer _refreshButton;
};
