// What painting the card costs, against copying one frame of the same size with memcpy.
// Every figure also comes as "x_memcpy": its time per iteration over the memcpy reference's.
#include "cardlayout.h"
#include "cardpainter.h"
#include "quests.h"
#include "svgpicture.h"
#include "typeface.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <map>
#include <numbers>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

QImage frame(qreal dpr)
{
    QImage image((QSizeF(Card::size) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

// Seconds one memcpy of a card-sized ARGB frame takes at `dpr`, measured once.
double memcpySeconds(qreal dpr)
{
    static std::map<qreal, double> measured;
    if (auto it = measured.find(dpr); it != measured.end())
        return it->second;
    const QImage source = frame(dpr);
    std::vector<uchar> target(std::size_t(source.sizeInBytes()));
    constexpr int rounds = 2000;
    const auto start = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        std::memcpy(target.data(), source.constBits(), target.size());
        benchmark::ClobberMemory();
    }
    return measured[dpr] = std::chrono::duration<double>(Clock::now() - start).count() / rounds;
}

struct Assets
{
    Typeface typeface{QStringLiteral("SeaweedScript"),
                      QStringLiteral(":/assets/fonts/SeaweedScript-Regular.ttf")};
    SvgPicture background{QStringLiteral(":/assets/tolvane_background.svg")};
    SvgPicture exit{QStringLiteral(":/assets/tolvane_exit.svg")};
    SvgPicture refresh{QStringLiteral(":/assets/tolvane_refresh.svg")};

    CardPainter painter() { return CardPainter(typeface, background, exit, refresh); }
};

Assets &assets()
{
    static Assets shared;
    return shared;
}

qreal dprOf(const benchmark::State &state)
{
    return qreal(state.range(0));
}

// Runs `paintOnce` for the benchmark's iterations and reports the ratio to memcpy.
template <typename Paint> void measure(benchmark::State &state, Paint paintOnce)
{
    const auto start = Clock::now();
    for (auto _ : state)
        paintOnce();
    const double perIteration =
        std::chrono::duration<double>(Clock::now() - start).count() / double(state.iterations());
    state.counters["x_memcpy"] = perIteration / memcpySeconds(dprOf(state));
}

void memcpyFrame(benchmark::State &state)
{
    const QImage source = frame(dprOf(state));
    std::vector<uchar> target(std::size_t(source.sizeInBytes()));
    measure(state, [&] {
        std::memcpy(target.data(), source.constBits(), target.size());
        benchmark::ClobberMemory();
    });
}

// A painter meeting the card for the first time: every layer is built.
void firstPaint(benchmark::State &state)
{
    QImage image = frame(dprOf(state));
    measure(state, [&] {
        CardPainter painter = assets().painter();
        QPainter device(&image);
        painter.paint(device, quests().at(31), 0);
    });
}

// The whole window again, as on an expose.
void fullPaint(benchmark::State &state)
{
    QImage image = frame(dprOf(state));
    CardPainter painter = assets().painter();
    measure(state, [&] {
        QPainter device(&image);
        painter.paint(device, quests().at(31), 0);
    });
}

// A new quest: the whole window, with the text laid out anew.
void questChange(benchmark::State &state)
{
    QImage image = frame(dprOf(state));
    CardPainter painter = assets().painter();
    int quest = 0;
    measure(state, [&] {
        QPainter device(&image);
        painter.paint(device, quests().at(quest++ % quests().size()), 0);
    });
}

// One frame of the refresh spin: only the icon's area is repainted, as the card asks.
void animationFrame(benchmark::State &state)
{
    QImage image = frame(dprOf(state));
    CardPainter painter = assets().painter();
    {
        QPainter device(&image);
        painter.paint(device, quests().at(31), 0);
    }
    double angle = 0;
    measure(state, [&] {
        QPainter device(&image);
        device.setClipRect(CardPainter::refreshArea());
        painter.paint(device, quests().at(31), angle += std::numbers::pi / 60);
    });
}

} // namespace

BENCHMARK(memcpyFrame)->Arg(1)->Arg(2);
BENCHMARK(firstPaint)->Arg(1)->Arg(2);
BENCHMARK(fullPaint)->Arg(1)->Arg(2);
BENCHMARK(questChange)->Arg(1)->Arg(2);
BENCHMARK(animationFrame)->Arg(1)->Arg(2);

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
