/*
 * Mounts a real card on fake services and lets a test look at its pixels. The constructor only
 * names the pictures. mount() passes the fixture's own services to the card window, and `card`
 * stays null until then, so a test calls mount() before it uses `card`.
 */
#pragma once

#include "cardlayout.h"
#include "cardservices.h"
#include "cardwindow.h"
#include "fakes.h"
#include "fakewindowcontrol.h"
#include "pixels.h"
#include "questcard.h"
#include "svgpicture.h"
#include "typeface.h"

#include <QImage>
#include <QString>

inline QString fixturePath(const QString &name)
{
    return QStringLiteral(FIXTURES_DIR "/") + name;
}

// A card mounted in its window, with fake platform services and fixture pictures.
struct CardFixture
{
    explicit CardFixture(const QString &backgroundPicture = fixturePath("plain.svg"),
                         const QString &exitPicture = fixturePath("red.svg"),
                         const QString &refreshPicture = fixturePath("halves.svg"))
        : background(backgroundPicture)
        , exit(exitPicture)
        , refresh(refreshPicture)
    {}

    QuestCard &mount()
    {
        card = cardWindow.mount(
            CardServices{window, clock, random, typeface, background, exit, refresh});
        return *card;
    }

    // The window as the desktop would get it: premultiplied ARGB, clear where nothing is drawn.
    QImage render()
    {
        QImage image = clearImage(Card::size);
        // DrawChildren without DrawWindowBackground leaves the window's own background out, so
        // pixels the card does not paint keep the clear value from clearImage().
        cardWindow.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    FakeWindowControl window;
    FakeClock clock;
    ScriptedRandom random;
    Typeface typeface{QStringLiteral("SeaweedScript"),
                      QStringLiteral(":/assets/fonts/SeaweedScript-Regular.ttf")};
    SvgPicture background;
    SvgPicture exit;
    SvgPicture refresh;
    // Declared after the services because members are destroyed in reverse order: the window goes
    // first, while the services handed to mount() still exist.
    CardWindow cardWindow;
    QuestCard *card = nullptr;
};
