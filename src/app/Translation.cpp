// SPDX-License-Identifier: MIT
#include "app/Translation.h"

#include "app/MessageLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace nimbrel::app {
namespace {

// Built translations lie beside the program in the build folder, installed ones in the share
// folder.
QStringList translationFolders() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {programFolder.filePath(QStringLiteral("translations")),
            programFolder.filePath(QStringLiteral("../share/nimbrel/translations"))};
}

void install(QCoreApplication& application, const QLocale& locale, const QString& name,
             const QStringList& folders) {
    auto* translator = new QTranslator(&application);
    for (const QString& folder : folders) {
        if (translator->load(locale, name, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    }
    delete translator;
}

} // namespace

void installTranslation(QCoreApplication& application, const QLocale& locale) {
    if (!needsTranslation(locale))
        return;
    install(application, locale, QStringLiteral("qtbase"),
            {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    install(application, locale, QStringLiteral("nimbrel"), translationFolders());
}

} // namespace nimbrel::app
