// SPDX-License-Identifier: MIT
// Every translation catalogue kept in the sources is complete and fits the program's texts: a
// text left unfinished shows in English, a lost %1 drops a value, a lost & an access key, a lost
// space runs two pieces of a sentence together.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

struct Entry {
    QString context;
    QString source;
    QString state; // the translation's type: "unfinished", "vanished", "obsolete" or none
    QStringList forms;
};

// A translation's text, or its numerus forms one by one.
QStringList formsOf(QXmlStreamReader& xml) {
    QStringList forms;
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != u"translation") {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"numerusform")
            forms << xml.readElementText();
        if (xml.atEnd())
            break;
    }
    return forms.isEmpty() ? QStringList{text} : forms;
}

QList<Entry> catalogue(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Entry> entries;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            entries.append({context, {}, {}, {}});
        } else if (xml.name() == u"source" && !entries.isEmpty()) {
            entries.last().source = xml.readElementText();
        } else if (xml.name() == u"translation" && !entries.isEmpty()) {
            entries.last().state = xml.attributes().value(QLatin1String("type")).toString();
            entries.last().forms = formsOf(xml);
        } else if (xml.name() != u"TS" && xml.name() != u"context") {
            xml.skipCurrentElement();
        }
    }
    return entries;
}

QStringList placeholders(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%(L?[0-9]{1,2}|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        found << match.captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

// An access key is an & before anything but a second &.
int accessKeys(const QString& text) {
    int keys = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            ++keys;
        ++i;
    }
    return keys;
}

// Whether a translation keeps the spaces at the ends of the source, which join it to the text
// before and after it. It may add some: German writes a space before a unit's degree sign.
bool keepsEdges(const QString& translation, const QString& source) {
    qsizetype start = 0, end = source.size();
    while (start < end && source[start].isSpace())
        ++start;
    while (end > start && source[end - 1].isSpace())
        --end;
    return translation.startsWith(source.left(start)) && translation.endsWith(source.mid(end));
}

// What is wrong with one entry, in words; nothing when it is sound.
QStringList faultsOf(const Entry& entry) {
    if (!entry.state.isEmpty())
        return {entry.state};
    QStringList faults;
    for (const QString& form : entry.forms) {
        if (form.isEmpty()) {
            faults << QStringLiteral("empty");
            continue;
        }
        if (placeholders(form) != placeholders(entry.source))
            faults << QStringLiteral("placeholders %1 instead of %2")
                          .arg(placeholders(form).join(u' '),
                               placeholders(entry.source).join(u' '));
        if (accessKeys(form) != accessKeys(entry.source))
            faults << QStringLiteral("%1 access keys instead of %2")
                          .arg(accessKeys(form))
                          .arg(accessKeys(entry.source));
        if (!keepsEdges(form, entry.source))
            faults << QStringLiteral("spaces lost at its ends");
    }
    if (entry.forms.isEmpty())
        faults << QStringLiteral("empty");
    return faults;
}

TEST(Catalogue, EachKindOfFaultIsFound) {
    const struct {
        Entry entry;
        QStringList faults;
    } cases[] = {
        {{"c", "station %1", "", {"Station %1"}}, {}},
        {{"c", "%1 is a link to %2; replace %2?", "", {"%1 verweist auf %2. %2 ersetzen?"}}, {}},
        {{"c", "%n level(s)", "", {"%n Niveau", "%n Niveaus"}}, {}},
        {{"c", "Send to &Severe Page", "", {"An die &Unwetter-Seite"}}, {}},
        {{"c", "R&&D", "", {"F&&E"}}, {}},
        {{"c", "  Not understood: %1", "", {"  Nicht verstanden: %1"}}, {}},
        {{"c", "°F converted to Celsius: ", "", {" °F in Celsius: "}}, {}},
        {{"c", "station %1", "unfinished", {""}}, {"unfinished"}},
        {{"c", "station %1", "vanished", {"Station %1"}}, {"vanished"}},
        {{"c", "station %1", "obsolete", {"Station %1"}}, {"obsolete"}},
        {{"c", "station %1", "", {""}}, {"empty"}},
        {{"c", "%1 at %2", "", {"%1 mit %1"}}, {"placeholders %1 instead of %1 %2"}},
        {{"c", "%L1 hPa", "", {"%1 hPa"}}, {"placeholders %1 instead of %L1"}},
        {{"c", "%n level(s)", "", {"ein Niveau", "%n Niveaus"}}, {"placeholders  instead of %n"}},
        {{"c", "&Decode", "", {"Entschlüsseln"}}, {"0 access keys instead of 1"}},
        {{"c", "%n report(s) decoded; ", "", {"%n Meldung entschlüsselt;"}},
         {"spaces lost at its ends"}},
        {{"c", " and ", "", {"und"}}, {"spaces lost at its ends"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(faultsOf(c.entry), c.faults) << qPrintable(c.entry.source);
}

TEST(Catalogue, EveryTranslationIsCompleteAndKeepsItsPlaceholdersKeysAndSpaces) {
    const QDir folder(QStringLiteral(NIMBREL_CATALOGUES));
    const QStringList files = folder.entryList({QStringLiteral("*.ts")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << NIMBREL_CATALOGUES;
    for (const QString& file : files) {
        const QList<Entry> entries = catalogue(folder.filePath(file));
        EXPECT_FALSE(entries.isEmpty()) << qPrintable(file);
        for (const Entry& entry : entries)
            for (const QString& fault : faultsOf(entry))
                ADD_FAILURE() << qPrintable(file) << ", " << qPrintable(entry.context) << ": \""
                              << qPrintable(entry.source) << "\": " << qPrintable(fault);
    }
}

} // namespace
