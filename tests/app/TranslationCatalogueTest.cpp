// SPDX-License-Identifier: MIT
// Every language's catalogue, as it is kept in translations/: each text translated, with the
// source's placeholders and access key, and every plural form written. A text left unfinished
// shows in English; a lost "%1" drops a value from a sentence; a second "&" makes two keys.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

struct CatalogueEntry {
    QString context;
    QString source;
    bool unfinished = false;
    bool plural = false;
    QStringList forms;
};

QList<CatalogueEntry> readCatalogue(const QString& path) {
    QList<CatalogueEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            entries.append({context,
                            {},
                            false,
                            xml.attributes().value(QStringLiteral("numerus")) == u"yes",
                            {}});
        } else if (xml.name() == u"source") {
            entries.last().source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const QStringView type = xml.attributes().value(QStringLiteral("type"));
            entries.last().unfinished = !type.isEmpty();
            if (!entries.last().plural)
                entries.last().forms << xml.readElementText();
        } else if (xml.name() == u"numerusform") {
            entries.last().forms << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << qPrintable(path) << ": " << qPrintable(xml.errorString());
    return entries;
}

// "%1" … "%99" and "%n", each as often as it is written.
QStringList placeholders(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// The letters marked as access keys; "&&" is an ampersand shown as it is.
qsizetype accessKeys(QString text) {
    text.remove(QStringLiteral("&&"));
    static const QRegularExpression key(QStringLiteral("&\\S"));
    return text.count(key);
}

QString where(const QString& catalogue, const CatalogueEntry& entry) {
    return QFileInfo(catalogue).fileName() + u' ' + entry.context + u": " + entry.source;
}

QStringList catalogues() {
    const QDir folder(QStringLiteral(NIMBREL_CATALOGUES));
    QStringList paths;
    for (const QString& name :
         folder.entryList({QStringLiteral("nimbrel_*.ts")}, QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

TEST(TranslationCatalogue, EveryTextIsTranslatedWithItsPlaceholdersAndAccessKey) {
    ASSERT_FALSE(catalogues().isEmpty()) << NIMBREL_CATALOGUES;
    for (const QString& catalogue : catalogues()) {
        const QList<CatalogueEntry> entries = readCatalogue(catalogue);
        ASSERT_FALSE(entries.isEmpty()) << qPrintable(catalogue);
        // Each plural text of a language has as many forms as the language has.
        const qsizetype pluralForms = [&] {
            for (const CatalogueEntry& entry : entries)
                if (entry.plural)
                    return entry.forms.size();
            return qsizetype(0);
        }();
        for (const CatalogueEntry& entry : entries) {
            const std::string at = where(catalogue, entry).toStdString();
            EXPECT_FALSE(entry.unfinished) << at;
            ASSERT_FALSE(entry.forms.isEmpty()) << at;
            if (entry.plural) {
                EXPECT_EQ(entry.forms.size(), pluralForms) << at;
            }
            for (const QString& form : entry.forms) {
                EXPECT_FALSE(form.isEmpty()) << at;
                EXPECT_EQ(placeholders(form), placeholders(entry.source))
                    << at << " → " << qPrintable(form);
                EXPECT_EQ(accessKeys(form), accessKeys(entry.source))
                    << at << " → " << qPrintable(form);
            }
        }
    }
}

// The check itself: what it must count, and what it must not.
TEST(TranslationCatalogue, PlaceholdersAndAccessKeysAreCountedAsQtReadsThem) {
    EXPECT_EQ(placeholders(QStringLiteral("%1 (probability %2 %)")),
              (QStringList{QStringLiteral("%1"), QStringLiteral("%2")}));
    EXPECT_EQ(placeholders(QStringLiteral("between %RAW% and %END%")), QStringList());
    EXPECT_EQ(placeholders(QStringLiteral("%n levels, %1")),
              (QStringList{QStringLiteral("%1"), QStringLiteral("%n")}));
    EXPECT_EQ(placeholders(QStringLiteral("%10 and %1")),
              (QStringList{QStringLiteral("%1"), QStringLiteral("%10")}));
    EXPECT_EQ(accessKeys(QStringLiteral("Send to &Humidity Page")), 1);
    EXPECT_EQ(accessKeys(QStringLiteral("Salt && pepper")), 0);
    EXPECT_EQ(accessKeys(QStringLiteral("&Salt && &pepper")), 2);
    EXPECT_EQ(accessKeys(QStringLiteral("Close")), 0);
}

} // namespace
