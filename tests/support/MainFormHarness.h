#pragma once

#include "RecordingSink.h"
#include "TemporaryConfigHome.h"
#include "app/MainForm.h"
#include "app/SettingsStore.h"

// A main window over an empty settings store of its own, recording its messages and counting
// the times it ends the process.
struct MainFormHarness {
    TemporaryConfigHome config;
    nimbrel::SettingsStore settings;
    RecordingSink sink;
    int processEnds = 0;
    nimbrel::MainForm form{{sink, settings, [this] { ++processEnds; }}};
};
