// What speaking the user's language costs a start: choosing the language from the locale's
// list and loading its translation (compiled in) and Qt's own (from Debian's files), then
// installing both. English loads nothing. Run it as build/bench/translations_benchmark.
#include "translations.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void chooseAndInstall(benchmark::State &state, const QStringList &languages)
{
    for (auto _ : state) {
        Translations translations(languages);
        translations.install();
        benchmark::DoNotOptimize(translations.translate("QuestCard", "New quest"));
    }
}

} // namespace

BENCHMARK_CAPTURE(chooseAndInstall, english, QStringList{"C"});
BENCHMARK_CAPTURE(chooseAndInstall, german, QStringList{"de-DE", "de"});
BENCHMARK_CAPTURE(chooseAndInstall, french_after_portuguese, QStringList{"pt-BR", "fr-FR"});

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
