// SPDX-License-Identifier: MIT
// What reading a sounding of about a hundred levels costs beside working out all its indices, in
// the same run: the analysis should stay within a few milliseconds, quick enough to redo at each
// change of parcel.
//   ./build/bench/bench_sounding
#include "sounding/SoundingAnalysis.h"
#include "sounding/SoundingReader.h"

#include <QFile>
#include <benchmark/benchmark.h>

using namespace nimbrel::sounding;

namespace {

// Norman, 12 UTC 22 December 2018: 104 levels from the ground to 7 hPa (see the test data's
// README for its source).
QByteArray soundingFile() {
    QFile file(QStringLiteral(NIMBREL_SOUNDING_FILE));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void readSounding(benchmark::State& state) {
    const QByteArray bytes = soundingFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(readSoundingBytes(bytes));
}
BENCHMARK(readSounding)->Unit(benchmark::kMicrosecond);

void analyse(benchmark::State& state, ParcelKind parcel) {
    const SoundingRead read = readSoundingBytes(soundingFile());
    if (!read.value) {
        state.SkipWithError("the sounding could not be read");
        return;
    }
    state.counters["levels"] = double(read.value->levels.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(analyseSounding(*read.value, parcel));
}
BENCHMARK_CAPTURE(analyse, mixedLayer, ParcelKind::MixedLayer)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(analyse, mostUnstable, ParcelKind::MostUnstable)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
