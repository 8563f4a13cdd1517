// SPDX-License-Identifier: MIT
// Every translation catalogue kept in the sources is complete and fits the program's texts: a
// text left unfinished shows in English, a lost %1 drops a value, a lost & an access key, a lost
// space runs two pieces of a sentence together.
#include "observations/ReportDecoder.h"
#include "observations/ReportText.h"
#include "sounding/SoundingAnalysis.h"
#include "sounding/SoundingReader.h"
#include "soundingwindow/PictureExport.h"
#include "soundingwindow/SkewTPainter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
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

// Notes each text the program asks for in a context of its own; Qt's contexts start with a Q.
class RecordingTranslator final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (context && source && *context != 'Q')
            asked.insert(QString::fromUtf8(context) + u'\n' + QString::fromUtf8(source));
        return {};
    }
    mutable QSet<QString> asked;
};

// What a decoded report, a read and analysed sounding, its diagram and its pictures' messages ask
// to be translated is in the catalogue: a text passed through a helper of the program's own, which
// lupdate cannot read, would be missing, and shown in English in every language.
TEST(Catalogue, HoldsEveryTextTheDecoderAndTheSoundingAskFor) {
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    using namespace nimbrel;
    for (const char* report :
         {"METAR EDDF 041150Z 24012G25KT 210V280 9999 R25R/P1500U -SHRA VCTS BCFG FEW012 "
          "SCT025CB BKN040 08/05 Q1003 RERA NOSIG",
          "METAR KOKC 041152Z AUTO 36015G25KT 1 3/4SM -FZRA BLSN BR OVC008 M02/M03 A2992 RMK AO2 "
          "PK WND 36030/1120 SLP135 P0001 T10221033 56012",
          "TAF EDDF 041100Z 0412/0518 24012KT 9999 SCT030 TEMPO 0412/0418 4000 SHRA BKN015CB "
          "PROB30 0418/0420 TSRA BECMG 0500/0502 VRB03KT FM051200 27010KT CAVOK TX12/0414Z"}) {
        const observations::Report decoded = observations::decodeReport(QString::fromUtf8(report));
        EXPECT_FALSE(observations::reportLines(decoded).isEmpty()) << report;
        observations::derivedLines(decoded);
    }
    const sounding::SoundingRead read =
        sounding::readSoundingFile(QStringLiteral(SOUNDING_DATA_DIR "/OUN_1999050400.html"));
    ASSERT_TRUE(read) << qPrintable(read.problem);
    const sounding::SoundingAnalysis analysis = sounding::analyseSounding(*read.value);
    const soundingwindow::SkewTContent content{&*read.value, &analysis, QStringLiteral("OUN")};
    QImage picture(640, 480, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    soundingwindow::paintSkewT(painter, picture.rect(), content, QPalette());
    painter.end();
    const QTemporaryDir folder;
    const soundingwindow::SoundingPicture saved{content, {}};
    EXPECT_FALSE(soundingwindow::saveSoundingPicture(folder.filePath(QStringLiteral("no/such.png")),
                                                     saved, {64, 48}, QPalette()));
    EXPECT_FALSE(soundingwindow::saveSoundingPicture(folder.filePath(QStringLiteral("a.svg")),
                                                     saved, {64, 48}, QPalette(), {folder.path()}));
    QCoreApplication::removeTranslator(&recorder);

    QSet<QString> held;
    for (const Entry& entry : catalogue(QStringLiteral(NIMBREL_CATALOGUE)))
        held.insert(entry.context + u'\n' + entry.source);
    ASSERT_FALSE(recorder.asked.isEmpty());
    for (const QString& text : recorder.asked)
        EXPECT_TRUE(held.contains(text))
            << qPrintable(QString(text).replace(u'\n', QStringLiteral(": ")));
}

} // namespace
