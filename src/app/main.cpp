// SPDX-License-Identifier: MIT
#include "app/StartUp.h"
#include "platform/Display.h"
#include "platform/MessageBoxSink.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (!nimbrel::displayAvailable()) {
        std::fprintf(stderr, "%s\n", qPrintable(nimbrel::noDisplayHint(QStringLiteral("nimbrel"))));
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nimbrel"));
    QApplication::setApplicationVersion(QStringLiteral(NIMBREL_VERSION));
    // The main window may hide in the tray: only the exit routine ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    nimbrel::MessageBoxSink messages;
    nimbrel::SettingsStore settings;
    nimbrel::StartUp startUp({messages, settings, [] { QCoreApplication::exit(0); }});
    startUp.start();
    return QApplication::exec();
}
