// SPDX-License-Identifier: MIT
#include "app/MessageLanguage.h"

#include <QHash>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace nimbrel::app;

TEST(MessageLanguage, LcAllThenLcMessagesThenLangChooseTheLanguage) {
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        QLocale::Language language;
    } cases[] = {
        {"", "", "de_DE.UTF-8", QLocale::German},
        {"", "es_MX.UTF-8", "de_DE.UTF-8", QLocale::Spanish},
        {"", "de_AT.UTF-8", "en_US.UTF-8", QLocale::German},
        {"en_GB.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", QLocale::English},
        {"de_CH", "", "", QLocale::German},
        {"C", "de_DE.UTF-8", "de_DE.UTF-8", QLocale::C},
        {"", "POSIX", "de_DE.UTF-8", QLocale::C},
        {"", "C.UTF-8", "de_DE.UTF-8", QLocale::C},
        {"", "", "", QLocale::C},
    };
    for (const auto& c : cases) {
        const QHash<QByteArray, QByteArray> environment{
            {"LC_ALL", c.lcAll}, {"LC_MESSAGES", c.lcMessages}, {"LANG", c.lang}};
        const QLocale locale =
            messageLocale([&](const char* name) { return environment.value(name); });
        EXPECT_EQ(locale.language(), c.language) << c.lcAll << "|" << c.lcMessages << "|" << c.lang;
    }
}

TEST(MessageLanguage, EnglishAndTheCLocaleLoadNoTranslation) {
    EXPECT_FALSE(needsTranslation(QLocale::c()));
    EXPECT_FALSE(needsTranslation(QLocale(QStringLiteral("en_US"))));
    EXPECT_FALSE(needsTranslation(QLocale(QStringLiteral("en_GB"))));
    EXPECT_TRUE(needsTranslation(QLocale(QStringLiteral("de_DE"))));
    EXPECT_TRUE(needsTranslation(QLocale(QStringLiteral("es_AR"))));
}

// Each built catalogue answers in its language, with the decimal comma left to the locale; a
// country's locale finds its language's catalogue.
TEST(MessageLanguage, EachTranslationIsBuilt) {
    const struct {
        const char* locale;
        const char* file;
        const char* language;
    } cases[] = {
        {"de_DE", "&Datei", "Deutsch"},
        {"de_AT", "&Datei", "Deutsch"},
        {"es_ES", "&Archivo", "Español"},
        {"es_MX", "&Archivo", "Español"},
    };
    for (const auto& c : cases) {
        QTranslator translation;
        ASSERT_TRUE(translation.load(QLocale(QString::fromLatin1(c.locale)),
                                     QStringLiteral("nimbrel"), QStringLiteral("_"),
                                     QStringLiteral(NIMBREL_TRANSLATIONS)))
            << c.locale;
        EXPECT_EQ(translation.translate("nimbrel::app::MainForm", "&File"),
                  QString::fromUtf8(c.file))
            << c.locale;
        EXPECT_EQ(translation.translate("nimbrel::widgets::Language", "English"),
                  QString::fromUtf8(c.language))
            << c.locale;
    }
}
