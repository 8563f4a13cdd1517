// SPDX-License-Identifier: MIT
#include "app/ProgramArguments.h"
#include "app/StartUp.h"
#include "desktop/Display.h"
#include "desktop/MessageBoxSink.h"
#include "settings/SettingsStore.h"
#include "system/SingleInstance.h"

#include <QApplication>
#include <cstdio>

namespace {

int printed(std::FILE* stream, const QString& text, int status) {
    return nimbrel::printedStatus(stream, text, status);
}

// The words after the program's name, as the command line gave them.
QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    using Action = nimbrel::ProgramArguments::Action;
    const nimbrel::ProgramArguments arguments =
        nimbrel::readProgramArguments(argumentsOf(argc, argv));
    switch (arguments.action) {
    case Action::Help:
        return printed(stdout, nimbrel::programHelpText(), 0);
    case Action::Version:
        return printed(stdout, nimbrel::programVersionText(), 0);
    case Action::Refuse:
        return printed(stderr, arguments.complaint, 2);
    case Action::Start:
        break;
    }
    if (!arguments.windowSystemGiven && !nimbrel::displayAvailable())
        return printed(stderr, nimbrel::noDisplayHint(QStringLiteral("nimbrel")), 1);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nimbrel"));
    QApplication::setApplicationVersion(QStringLiteral(NIMBREL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(NIMBREL_APPLICATION_ID));
    // The main window may hide in the tray: only the exit routine ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    nimbrel::SingleInstance singleInstance(nimbrel::SingleInstance::runtimeFolder(),
                                           nimbrel::displayIdentity(arguments.display));
    if (singleInstance.claim() == nimbrel::SingleInstance::Role::Second)
        return 0;

    nimbrel::MessageBoxSink messages;
    nimbrel::SettingsStore settings;
    nimbrel::StartUp startUp({messages, settings, [] { QCoreApplication::exit(0); }});
    QObject::connect(&singleInstance, &nimbrel::SingleInstance::activationRequested, &startUp,
                     &nimbrel::StartUp::bringForward);
    startUp.start();
    return QApplication::exec();
}
