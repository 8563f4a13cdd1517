// SPDX-License-Identifier: MIT
#pragma once

#include "RecordingSink.h"
#include "TemporaryConfigHome.h"
#include "app/MainForm.h"
#include "settings/SettingsStore.h"

#include <QList>

using namespace nimbrel::app;
using namespace nimbrel::settings;
using namespace nimbrel::system;

// A main window over an empty settings store of its own, recording its messages, the programs it
// would start and the times it ends the process.
struct MainFormHarness {
    TemporaryConfigHome config;
    nimbrel::settings::SettingsStore settings;
    RecordingSink sink;
    int processEnds = 0;
    QList<nimbrel::system::CommandLine> launched;
    bool launchSucceeds = true;
    // The offscreen desktop has no notification area; the tests say whether there is one.
    bool notificationArea = true;
    nimbrel::app::MainForm form{{sink, settings, [this] { ++processEnds; },
                                 [this](const nimbrel::system::CommandLine& command) {
                                     launched.append(command);
                                     return launchSucceeds;
                                 },
                                 [this] { return notificationArea; }}};

    void store(const QString& key, const QString& text) {
        settings.write("Nimbrel", "Options", key, text);
    }
    QString stored(const QString& key) const {
        return settings.read("Nimbrel", "Options", key, "none");
    }
};
