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
}

// The built German catalogue answers in German, with the decimal comma left to the locale.
TEST(MessageLanguage, TheGermanTranslationIsBuilt) {
    QTranslator german;
    ASSERT_TRUE(german.load(QLocale(QStringLiteral("de_DE")), QStringLiteral("nimbrel"),
                            QStringLiteral("_"), QStringLiteral(NIMBREL_TRANSLATIONS)));
    EXPECT_EQ(german.translate("nimbrel::app::MainForm", "&File"), QStringLiteral("&Datei"));
    EXPECT_EQ(german.translate("nimbrel::widgets::Language", "English"), QStringLiteral("Deutsch"));
}
