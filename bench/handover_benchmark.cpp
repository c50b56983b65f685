// What holding one card per desktop costs a start: connecting to the session bus (once per
// process, and shared with Qt's own accessibility bridge) and claiming the card's name. Run it
// on a session bus: dbus-run-session build/bench/handover_benchmark
#include "handover.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

using namespace std::chrono_literals;

// A start that finds its desktop's name free: the object registered, the name claimed; then
// both given back, as the card does when it ends.
void claimName(benchmark::State &state)
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    int start = 0;
    for (auto _ : state) {
        CardHandover handover(bus);
        const auto outcome = handover.claimOrHandOver(
            QStringLiteral("org.tolvane.Tolvane.bench%1").arg(start++), 2s);
        if (outcome != CardHandover::Outcome::Claimed) {
            state.SkipWithError("the name was not claimed");
            break;
        }
    }
}

} // namespace

BENCHMARK(claimName)->Unit(benchmark::kMicrosecond);

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const auto connecting = std::chrono::steady_clock::now();
    if (!QDBusConnection::sessionBus().isConnected()) {
        std::fprintf(stderr, "no session bus: run under dbus-run-session\n");
        return 1;
    }
    std::printf(
        "connecting to the session bus: %.2f ms\n",
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - connecting)
            .count());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
