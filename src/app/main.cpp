// SPDX-License-Identifier: MIT
#include "app/MessageLanguage.h"
#include "app/ProgramArguments.h"
#include "app/StartUp.h"
#include "app/Translation.h"
#include "desktop/Display.h"
#include "desktop/MessageBoxSink.h"
#include "desktop/PlatformStart.h"
#include "settings/SettingsStore.h"
#include "system/GuardFolder.h"
#include "system/SingleInstance.h"

#include <QApplication>
#include <cstdio>

namespace {

int printed(std::FILE* stream, const QString& text, int status) {
    return nimbrel::app::printedStatus(stream, text, status);
}

// The words after the program's name, as the command line gave them.
QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// What keeps the one-running-copy guard from working in full, said once.
void tell(const QString& problem) {
    if (!problem.isEmpty())
        printed(stderr, QStringLiteral("nimbrel: ") + problem, 0);
}

} // namespace

int main(int argc, char* argv[]) {
    using Action = nimbrel::app::ProgramArguments::Action;
    using Role = nimbrel::system::SingleInstance::Role;
    const nimbrel::app::ProgramArguments arguments =
        nimbrel::app::readProgramArguments(argumentsOf(argc, argv));
    switch (arguments.action) {
    case Action::Help:
        return printed(stdout, nimbrel::app::programHelpText(), 0);
    case Action::Version:
        return printed(stdout, nimbrel::app::programVersionText(), 0);
    case Action::Refuse:
        return printed(stderr, arguments.complaint, 2);
    case Action::Start:
        break;
    }
    const QString noDisplay = nimbrel::desktop::noDisplayHint(QStringLiteral("nimbrel"));
    if (!arguments.windowSystemGiven && !nimbrel::desktop::displayAvailable())
        return printed(stderr, noDisplay, 1);

    // The desktop's leave for a window to come forward, handed to a copy that runs already.
    const QByteArray activationToken = qgetenv("XDG_ACTIVATION_TOKEN");

    nimbrel::desktop::PlatformStart platformStart(arguments.platformGiven, arguments.display,
                                                  noDisplay);
    QApplication app(argc, argv);
    platformStart.finish();
    QApplication::setApplicationName(QStringLiteral("Nimbrel"));
    QApplication::setApplicationVersion(QStringLiteral(NIMBREL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(NIMBREL_APPLICATION_ID));
    // The main window may hide in the tray: only the exit routine ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    nimbrel::app::installTranslation(app, nimbrel::app::messageLocale(qgetenv));

    const nimbrel::system::GuardFolder guardFolder = nimbrel::system::guardFolder();
    tell(guardFolder.problem);
    nimbrel::system::SingleInstance singleInstance(
        guardFolder.path, nimbrel::desktop::sessionIdentity(arguments.display));
    const Role role = singleInstance.claim(activationToken);
    tell(singleInstance.problem());
    if (role == Role::Second || role == Role::Unanswered)
        return 0;

    nimbrel::desktop::MessageBoxSink messages;
    nimbrel::settings::SettingsStore settings;
    nimbrel::app::StartUp startUp({messages, settings, [] { QCoreApplication::exit(0); }});
    QObject::connect(&singleInstance, &nimbrel::system::SingleInstance::activationRequested,
                     &startUp, &nimbrel::app::StartUp::bringForward);
    startUp.start();
    return QApplication::exec();
}
