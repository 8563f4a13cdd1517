// SPDX-License-Identifier: MIT
// Resident memory while the four reference windows are opened and closed again and again, the
// way a user does from the Reference menu. Run on a real display (or xvfb-run): the window icons
// reach the window system there.
//   ./build/bench/bench_reference_memory [ROUNDS]   (default 500; each round opens all four)
#include "desktop/MessageBoxSink.h"
#include "reference/ReferenceWindows.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <functional>

using namespace nimbrel::desktop;
using namespace nimbrel::reference;

namespace {

double residentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

void openAndClose(QWidget* window) {
    QCoreApplication::processEvents();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 500;
    nimbrel::desktop::MessageBoxSink messages;
    nimbrel::reference::ReferenceWindows windows(messages);
    const std::function<QWidget*()> openers[] = {
        [&] { return windows.openNgmMos(); }, [&] { return windows.openEtaFous(); },
        [&] { return windows.openSpotting(); }, [&] { return windows.openTropRef(); }};

    std::printf("platform %s\nround  openings  resident MB\n",
                qPrintable(QGuiApplication::platformName()));
    double first = 0;
    for (int round = 1; round <= rounds; ++round) {
        for (const auto& open : openers)
            openAndClose(open());
        if (round == 1)
            first = residentMegabytes();
        if (round == 1 || round % 50 == 0 || round == rounds)
            std::printf("%5d  %8d  %11.1f\n", round, round * 4, residentMegabytes());
    }
    std::printf("growth after round 1: %.1f MB, %.2f KB per opening\n", residentMegabytes() - first,
                (residentMegabytes() - first) * 1024 / ((rounds - 1) * 4.0));
    return 0;
}
