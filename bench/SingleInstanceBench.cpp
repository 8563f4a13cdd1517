// SPDX-License-Identifier: MIT
// What the one-running-copy guard adds to a start: the first copy's claim (lock and listen),
// also over a lock and socket left by a killed copy, and a later copy's claim that reaches it.
// Unix only: the killed copy's socket is made by hand.
#include "system/SingleInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace nimbrel::system;

using nimbrel::system::SingleInstance;

namespace {

void firstClaim(benchmark::State& state) {
    QTemporaryDir folder;
    for (auto _ : state) {
        SingleInstance first(folder.path(), QStringLiteral("bench"));
        benchmark::DoNotOptimize(first.claim());
    }
}
BENCHMARK(firstClaim);

// A killed copy leaves its lock file and the socket it was listening on.
void leaveSocket(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::close(fd);
}

void firstClaimOverAKilledCopy(benchmark::State& state) {
    QTemporaryDir folder;
    for (auto _ : state) {
        state.PauseTiming();
        QFile lock(folder.filePath(QStringLiteral("nimbrel-bench.lock")));
        lock.open(QIODevice::WriteOnly);
        lock.write("999999999\n");
        lock.close();
        leaveSocket(folder.filePath(QStringLiteral("nimbrel-bench.socket")));
        state.ResumeTiming();
        SingleInstance first(folder.path(), QStringLiteral("bench"));
        benchmark::DoNotOptimize(first.claim());
    }
}
BENCHMARK(firstClaimOverAKilledCopy);

void laterClaim(benchmark::State& state) {
    QTemporaryDir folder;
    SingleInstance first(folder.path(), QStringLiteral("bench"));
    first.claim();
    for (auto _ : state) {
        SingleInstance later(folder.path(), QStringLiteral("bench"));
        benchmark::DoNotOptimize(later.claim());
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(laterClaim);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
