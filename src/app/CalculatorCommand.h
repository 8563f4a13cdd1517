// SPDX-License-Identifier: MIT
#pragma once

#include "system/ProcessLauncher.h"

namespace nimbrel::settings {
class SettingsStore;
} // namespace nimbrel::settings

namespace nimbrel::app {

// View > Windows Calculator: starts the stored calculator location when there is one, the
// desktop's own calculator otherwise. A program that does not start is not reported, and nothing
// else is tried in its place.
void startCalculator(const settings::SettingsStore& settings, const system::Launcher& launch);

} // namespace nimbrel::app
