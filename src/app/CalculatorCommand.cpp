// SPDX-License-Identifier: MIT
#include "app/CalculatorCommand.h"

#include "settings/SettingsStore.h"

namespace nimbrel::app {

void startCalculator(const settings::SettingsStore& settings, const system::Launcher& launch) {
    const QString stored = settings::readOption(settings, QStringLiteral("wincalcloc"));
    launch(stored.isEmpty() ? system::systemCalculator() : system::splitCommandLine(stored));
}

} // namespace nimbrel::app
