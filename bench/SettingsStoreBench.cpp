// SPDX-License-Identifier: MIT
// What the start-up's readings of the settings cost, over files of every shape up to the size
// limit and one far beyond it: a fresh store reads the file once and answers the other keys from
// memory.
//   ./build/bench/bench_settings
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace nimbrel::settings;

namespace {

const char* const startUpKeys[] = {"nimbreltop", "nimbrelleft",  "alwaysontop", "startminimized",
                                   "alwaysutc",  "MinimizeTray", "wincalcloc",  "utcalwaysontop",
                                   "utctop",     "utcleft"};

// A settings file of the program's own keys, filled up to `size` bytes with copies of `filler`.
void writeSettingsFile(const QString& folder, qint64 size, const QByteArray& filler) {
    QDir().mkpath(folder + "/Nimbrel");
    QFile file(folder + "/Nimbrel/Nimbrel.ini");
    if (!file.open(QIODevice::WriteOnly))
        return;
    QByteArray contents = "[Options]\nnimbreltop=4245\nnimbrelleft=3945\nalwaysutc=1\n";
    while (contents.size() + filler.size() <= size)
        contents += filler;
    file.write(contents);
}

void readAtStartUp(benchmark::State& state, qint64 size, const QByteArray& filler) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    writeSettingsFile(home.path(), size, filler);
    for (auto _ : state) {
        SettingsStore store;
        for (const char* key : startUpKeys)
            benchmark::DoNotOptimize(readOption(store, QString::fromLatin1(key)));
    }
}

BENCHMARK_CAPTURE(readAtStartUp, usual, 0, QByteArray("\n"));
BENCHMARK_CAPTURE(readAtStartUp, limitOfComments, SettingsFile::maxBytes,
                  "; " + QByteArray(76, 'x') + "\n");
BENCHMARK_CAPTURE(readAtStartUp, limitOfEmptyLines, SettingsFile::maxBytes, QByteArray("\n"));
BENCHMARK_CAPTURE(readAtStartUp, limitOfKeys, SettingsFile::maxBytes, QByteArray("k=v\n"));
BENCHMARK_CAPTURE(readAtStartUp, limitOfHeaders, SettingsFile::maxBytes, QByteArray("[s]\n"));
BENCHMARK_CAPTURE(readAtStartUp, farBeyondTheLimit, 200 * 1000 * 1000,
                  "; " + QByteArray(998, 'x') + "\n");

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
