#pragma once

#include "activetoplevels.h"
#include "layerplacement.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <memory>

namespace LayerShellQt {
class Window;
}

// The card as a layer surface through KDE's layer-shell-qt: anchored to its output's top-left
// corner, in front on the top layer, where compositors show it over ordinary windows and under
// full-screen ones, as a panel's widgets are; behind on the bottom layer, under ordinary
// windows and over the desktop's background. Built only where layer-shell-qt is (Debian 13).
class LayerSurface final : public QObject, public LayerPlacement
{
    Q_OBJECT

public:
    // Whether the compositor at `waylandDisplay` offers layer surfaces: one round trip, before Qt
    // connects.
    static bool offeredAt(const QByteArray &waylandDisplay);

    void attach(QWindow &window, QScreen &screen, QPoint margins) override;
    void moveTo(QPoint margins, std::function<void()> applied) override;
    void placeAgain() override;
    void setKeyboardExclusive(bool exclusive) override;
    void setInFront(bool inFront) override;
    void watchActiveWindows(std::function<void()> activated) override;
    void activate(const QString &activationToken) override;

private:
    void settle();

    QPointer<QWindow> _window;
    QPointer<LayerShellQt::Window> _surface;
    std::unique_ptr<ActiveToplevels> _toplevels;
};
