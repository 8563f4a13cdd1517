// SPDX-License-Identifier: MIT
// What the severe-weather analysis costs (every parcel, the effective inflow layer, the winds and
// the composites) on real soundings of about a hundred levels, and on a high-resolution
// sounding of 3,000 levels made from one of them: it should stay under 0.5 ms and 5 ms on one
// core.
//   ./build/bench/bench_severe
#include "sounding/SevereParameters.h"
#include "sounding/SoundingReader.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <cmath>
using namespace nimbrel::sounding;

namespace {

Sounding fixture(const char* name) {
    const SoundingRead read =
        readSoundingFile(QStringLiteral(NIMBREL_SOUNDING_DATA "/") + QString::fromLatin1(name));
    return read.sounding.value_or(Sounding{});
}

// `count` levels evenly spaced in the logarithm of pressure from the ground to the top of
// `sounding`, each value interpolated between the levels around it, as a radiosonde's
// second-by-second report would give them.
Sounding resampled(const Sounding& sounding, int count) {
    std::vector<SoundingLevel> full;
    for (const SoundingLevel& level : sounding.levels)
        if (level.height && level.temperature && level.dewpoint && level.windSpeed)
            full.push_back(level);
    Sounding fine = sounding;
    fine.levels.clear();
    const double bottom = std::log(full.front().pressure), top = std::log(full.back().pressure);
    size_t i = 1;
    for (int n = 0; n < count; ++n) {
        const double logP = bottom + (top - bottom) * n / (count - 1);
        while (i + 1 < full.size() && std::log(full[i].pressure) > logP)
            ++i;
        const SoundingLevel& a = full[i - 1];
        const SoundingLevel& b = full[i];
        const double f = (std::log(a.pressure) - logP) / std::log(a.pressure / b.pressure);
        const auto mix = [f](double x, double y) { return x + f * (y - x); };
        fine.levels.push_back({std::exp(logP), mix(*a.height, *b.height),
                               mix(*a.temperature, *b.temperature), mix(*a.dewpoint, *b.dewpoint),
                               mix(*a.windDirection, *b.windDirection),
                               mix(*a.windSpeed, *b.windSpeed)});
    }
    return fine;
}

void analyse(benchmark::State& state, const Sounding& sounding) {
    if (sounding.levels.empty()) {
        state.SkipWithError("the sounding could not be read");
        return;
    }
    state.counters["levels"] = double(sounding.levels.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(analyseSevere(sounding));
}

void nashville(benchmark::State& state) {
    analyse(state, fixture("14072800.BNA"));
}
BENCHMARK(nashville)->Unit(benchmark::kMicrosecond);

void omaha(benchmark::State& state) {
    analyse(state, fixture("14061619.OAX"));
}
BENCHMARK(omaha)->Unit(benchmark::kMicrosecond);

void omahaResampled100(benchmark::State& state) {
    analyse(state, resampled(fixture("14061619.OAX"), 100));
}
BENCHMARK(omahaResampled100)->Unit(benchmark::kMicrosecond);

void omahaResampled3000(benchmark::State& state) {
    analyse(state, resampled(fixture("14061619.OAX"), 3000));
}
BENCHMARK(omahaResampled3000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
