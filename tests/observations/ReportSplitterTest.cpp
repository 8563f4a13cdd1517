// SPDX-License-Identifier: MIT
#include "observations/ReportSplitter.h"
#include "QtPrinting.h"
#include "observations/ReportDecoder.h"

#include <gtest/gtest.h>

using namespace nimbrel::observations;

namespace {

QStringList textsOf(const QList<RawReport>& reports) {
    QStringList texts;
    for (const RawReport& report : reports)
        texts << report.text;
    return texts;
}

} // namespace

// A bulletin framed as the WMO feeds frame it (SOH, sequence number, heading with its BBB,
// product line, ETX) around a real report of denismakhlin/denismakhlin.github.io,
// weather-map/california.js, folded over two lines. The heading gives it its type.
TEST(ReportSplitter, LeavesOutBulletinFramingAndJoinsFoldedLines) {
    const QList<RawReport> reports =
        splitReports(u"\x01\r\r\n000 \r\r\nSAUS70 KWBC 111500 RRA\r\r\nMTRBAB\r\r\n"
                     u"KBAB 111458Z AUTO 00000KT 10SM BKN110 07/06 A3029 RMK AO2 SLP261\r\r\n"
                     u"T00690060 53018 $=\r\r\n\x03");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].text,
              "KBAB 111458Z AUTO 00000KT 10SM BKN110 07/06 A3029 RMK AO2 SLP261 T00690060 53018 $");
    EXPECT_EQ(reports[0].bulletin.kind, ReportKind::Metar);
}

TEST(ReportSplitter, EndsReportsAtEqualsBlankLinesAndNewReports) {
    // The Chisinau bulletin of ROvACC/docs, meteo/decode-metar.md; lines of
    // denismakhlin/denismakhlin.github.io, weather-map/california.js, without "="; a TAF built
    // for the test, after a type line, folded as the feeds fold them.
    const QList<RawReport> reports = splitReports(
        u"SARM31 LUKK 220730\n"
        u"METAR LUKK 220730Z 04005KT 0700 0550SE R08/1000U DZ FG SCT010 OVC020 05/05 Q1018 "
        u"BECMG FM0900 9999 NSW= METAR LUKK 220800Z NIL=\n"
        u"\n"
        u"KHAF 111515Z AUTO 00000KT 1 3/4SM BR OVC003 10/09 A3028 RMK AO2\n"
        u"KSVE 111515Z AUTO 07004KT 10SM CLR 01/00 A3023 RMK AO2\n"
        u"TAF\n"
        u"KXYZ 031130Z 0312/0412 18010KT P6SM SKC\n"
        u"     FM031800 20015KT P6SM BKN050\n"
        u"2018/01/11 15:15\n"
        u"KEDU 111500Z AUTO 00000KT 5SM CLR 07/07 A3031 RMK AO1");
    EXPECT_EQ(textsOf(reports),
              QStringList({"METAR LUKK 220730Z 04005KT 0700 0550SE R08/1000U DZ FG SCT010 OVC020 "
                           "05/05 Q1018 BECMG FM0900 9999 NSW",
                           "METAR LUKK 220800Z NIL",
                           "KHAF 111515Z AUTO 00000KT 1 3/4SM BR OVC003 10/09 A3028 RMK AO2",
                           "KSVE 111515Z AUTO 07004KT 10SM CLR 01/00 A3023 RMK AO2",
                           "KXYZ 031130Z 0312/0412 18010KT P6SM SKC FM031800 20015KT P6SM BKN050",
                           "KEDU 111500Z AUTO 00000KT 5SM CLR 07/07 A3031 RMK AO1"}));
    EXPECT_EQ(reports[4].bulletin.kind, ReportKind::Taf);
    EXPECT_EQ(reports[0].bulletin.kind, ReportKind::Metar);
}

// A type line gives the reports below it its type and its modifiers, until the next type line or
// heading; a report that says AMD itself is not amended twice. TAFs built for the test.
TEST(ReportSplitter, TypeLineGivesItsReportsItsModifiers) {
    const QList<RawReport> reports =
        splitReports(u"TAF AMD\n"
                     u"KXYZ 031130Z 0312/0412 18010KT P6SM SKC=\n"
                     u"TAF AMD KXYP 031135Z 0312/0412 18010KT P6SM SKC=\n"
                     u"TAF\n"
                     u"KXYQ 031140Z 0312/0412 18010KT P6SM SKC=\n"
                     u"TAF AMD\n"
                     u"FTUS80 KWBC 031200\n"
                     u"KXYR 031145Z 0312/0412 18010KT P6SM SKC=\n");
    const QList<Modifier> amended{Modifier::Amended};
    const QList<Modifier> modifiers[] = {amended, amended, {}, {}};
    ASSERT_EQ(reports.size(), std::size(modifiers));
    for (qsizetype i = 0; i < reports.size(); ++i) {
        const Report report = decodeReport(reports[i].text, {false, reports[i].bulletin});
        EXPECT_EQ(report.kind, ReportKind::Taf) << qPrintable(reports[i].text);
        EXPECT_EQ(report.modifiers, modifiers[i]) << qPrintable(reports[i].text);
    }
}

// Memory stays the same however long a line: a report longer than the longest kept is cut.
TEST(ReportSplitter, KeepsNoMoreThanOneReport) {
    ReportSplitter splitter;
    QList<RawReport> done;
    const QString word = QStringLiteral("KXYZ ");
    for (int i = 0; i < 40000; ++i)
        splitter.addLine(word, done);
    splitter.finish(done);
    ASSERT_GT(done.size(), 1);
    for (const RawReport& report : done)
        EXPECT_LE(report.text.size(), ReportSplitter::longestReport);
}
