// SPDX-License-Identifier: MIT
#include "desktop/MessageSink.h"
#include "settings/SettingsStore.h"
#include "system/SystemTimeZone.h"
#include "timetools/ClockText.h"
#include "timetools/TimePage.h"
#include "timetools/UTCClock.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace nimbrel::desktop;
using namespace nimbrel::settings;
using namespace nimbrel::system;
using namespace nimbrel::timetools;

namespace {

class SilentSink final : public MessageSink {
public:
    void show(QWidget*, const QString&, const QString&) override {}
    bool ask(QWidget*, const QString&, const QString&) override { return false; }
};

// The zone query and the four texts of one tick, without any window.
void clockRefreshTexts(benchmark::State& state) {
    SystemTimeZone zone;
    for (auto _ : state)
        benchmark::DoNotOptimize(clockTextsNow(zone));
}
BENCHMARK(clockRefreshTexts);

// One whole tick of the Time page: the zone query, its three labels and the floating clock's.
void timePageTick(benchmark::State& state) {
    SilentSink sink;
    SettingsStore settings;
    TimePage page(sink);
    UTCClock clock(settings);
    QObject::connect(&page, &TimePage::floatingClockText, &clock, &UTCClock::setTime);
    for (auto _ : state)
        page.refreshClock();
}
BENCHMARK(timePageTick);

// What a tick would cost if the zone's long names were looked up every time.
void zoneReadWithoutNameCache(benchmark::State& state) {
    for (auto _ : state) {
        SystemTimeZone fresh;
        benchmark::DoNotOptimize(fresh.read());
    }
}
BENCHMARK(zoneReadWithoutNameCache);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
