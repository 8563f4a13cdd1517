// SPDX-License-Identifier: MIT
// A large paste in the decoder window: the real reports of bench/reports.txt repeated to SIZE
// megabytes (default 20) are pasted with Ctrl+V and decoded with the Decode button. Prints how
// long the paste and the decode took, the longest the window went without answering its events
// while decoding, and the peak resident memory.
//   ./build/bench/bench_decode_paste [SIZE]   (QT_QPA_PLATFORM=offscreen, or on a display)
#include "observationwindow/DecodeObservation.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const double megabytes = argc > 1 ? QByteArray(argv[1]).toDouble() : 20;
    QFile file(QStringLiteral(NIMBREL_REPORTS_FILE));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QString reports = QString::fromUtf8(file.readAll());
    const QString text = reports.repeated(qsizetype(megabytes * 1e6 / reports.size()) + 1);

    nimbrel::observationwindow::DecodeObservation window{QIcon()};
    window.show();
    QCoreApplication::processEvents();
    auto* box = window.findChild<QPlainTextEdit*>(QStringLiteral("txtReports"));
    auto* decode = window.findChild<QPushButton*>(QStringLiteral("cmdDecode"));
    std::printf("text %.1f MB, %lld lines; resident peak before %.0f MB\n", text.size() / 1e6,
                qlonglong(text.count(u'\n')), peakMegabytes());

    QElapsedTimer clock;
    QApplication::clipboard()->setText(text);
    clock.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(box, &press);
    std::printf("paste %.2f s; resident peak %.0f MB\n", clock.elapsed() / 1e3, peakMegabytes());

    // A timer every 5 ms: the longest gap between its ticks is the longest the window was deaf.
    QTimer ticks;
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QObject::connect(&ticks, &QTimer::timeout,
                     [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    ticks.start(5);
    sinceTick.start();
    clock.restart();
    decode->click();
    // A window that decodes in steps says when it is done; one that decodes at once is done.
    if (window.metaObject()->indexOfSignal("decodeFinished()") >= 0 && !decode->isEnabled()) {
        QEventLoop loop;
        QObject::connect(&window, SIGNAL(decodeFinished()), &loop, SLOT(quit()));
        loop.exec();
    }
    const qint64 decoded = clock.elapsed();
    longestGap = std::max(longestGap, sinceTick.elapsed());
    std::printf("decode %.2f s; longest without answering %lld ms; resident peak %.0f MB\n",
                decoded / 1e3, qlonglong(longestGap), peakMegabytes());
    return 0;
}
