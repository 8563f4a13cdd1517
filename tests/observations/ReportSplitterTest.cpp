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
    // The type line ends the report before it, which keeps its heading's type.
    EXPECT_EQ(reports[3].bulletin.kind, ReportKind::Metar);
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

// Which lines continue a report and which begin one, each row a text and the reports cut out of
// it. Lines of california.js and weatherinfous.js (denismakhlin/denismakhlin.github.io,
// weather-map/), the real UTO8 line of the same feed, a TAF NIL and an older TAF of a feed, and
// the Brisbane METAR with its trend; the folds are built for the test.
TEST(ReportSplitter, ContinuesOnlyLinesThatGoOnWithAReport) {
    const QString kfat = "KFAT 111513Z 00000KT 1/8SM R29R/2200V4500FT FG VV002 06/06 A3032";
    const QString khaf = "KHAF 111515Z AUTO 00000KT 1 3/4SM BR OVC003 10/09 A3028 RMK AO2";
    const QString kbab = "KBAB 111458Z AUTO 00000KT 10SM BKN110 07/06 A3029 RMK AO2 SLP261";
    const QString uto8 = "UTO8 M M M 160/-10/-14/3017/M/ PK WND 2922 2354Z";
    const QString ybbn = "METAR YBBN 041130Z 15010KT 9999 FEW030 22/18 Q1015";
    const QString taf = "TAF KXYZ 031130Z 0312/0412 18010KT P6SM SKC";
    const struct {
        QString text;
        QStringList reports;
    } cases[] = {
        // Every line end ends a line: LF, CR LF, a lone CR, and WMO's CR CR LF as one.
        {kfat + "\r" + khaf + "\r", {kfat, khaf}},
        {kfat + "\r\n" + khaf + "\n" + kbab, {kfat, khaf, kbab}},
        {"SAUS70 KWBC 111500\r\r\n" + kbab + "\r\r\nT00690060 53018 $=\r\r\n",
         {kbab + " T00690060 53018 $"}},
        // A line that is no report, or begins one, is a report of its own.
        {khaf + "\n" + uto8 + "\n" + kfat, {khaf, uto8, kfat}},
        {"TAF TNCA 281600Z NIL\nEGDG 011206 04012KT 9999 SCT020\nEGDH 0112/0212 VRB03KT",
         {"TAF TNCA 281600Z NIL", "EGDG 011206 04012KT 9999 SCT020", "EGDH 0112/0212 VRB03KT"}},
        {kfat + "\nAO2 SFC VIS 1/4", {kfat, "AO2 SFC VIS 1/4"}},
        {"TAF TNCA\n" + khaf, {"TAF TNCA", khaf}}, // cut off: no type line
        // Reports pasted with the same indentation each are apart; a deeper one goes on.
        {"  " + kfat + "\n  " + khaf + "\n    T00610061", {kfat, khaf + " T00610061"}},
        {taf + "\n      VCSH 0315/0318", {taf + " VCSH 0315/0318"}},
        {"\t" + khaf + "\n\t\tT01000090\n" + kfat, {khaf + " T01000090", kfat}},
        // Change groups, remarks and forecast temperatures go on with the report they follow.
        {ybbn + "\nFM1130 16011KT\nINTER 1130/1300 16020G30KT\nTEMPO 1300/1400 3000 SHRA\n"
                "BECMG 1400/1500 NSW\nNOSIG\nRMK RF00.0/000.0",
         {ybbn + " FM1130 16011KT INTER 1130/1300 16020G30KT TEMPO 1300/1400 3000 SHRA "
                 "BECMG 1400/1500 NSW NOSIG RMK RF00.0/000.0"}},
        {taf + "\nPROB30 0316/0318 4SM TSRA\nPROB40 0318/0320 BR\nTL0320 BKN010\nAT0321 SKC\n"
               "TX12/0318Z TN05/0410Z",
         {taf + " PROB30 0316/0318 4SM TSRA PROB40 0318/0320 BR TL0320 BKN010 AT0321 SKC "
                "TX12/0318Z TN05/0410Z"}},
        {khaf + "\nRMKS AO2", {khaf, "RMKS AO2"}},
        // Inside a bulletin a report goes on to its "=", unless a line begins another; a blank
        // line ends it too.
        {"SAUK31 EGRR 041220\nMETAR EGLL 041220Z 24010KT 0800 R09L/0700N\nR27L/0600N FG VV002 "
         "08/08 Q1005=\nMETAR EGKK 041220Z 24008KT 0600\nR26L/0550N FG\nMETAR EGSS 041220Z "
         "NIL=\n" +
             kbab + "\n\nT00690060 53018 $=",
         {"METAR EGLL 041220Z 24010KT 0800 R09L/0700N R27L/0600N FG VV002 08/08 Q1005",
          "METAR EGKK 041220Z 24008KT 0600 R26L/0550N FG", "METAR EGSS 041220Z NIL", kbab,
          "T00690060 53018 $"}},
        {"SAUS70 KWBC 111500\n" + kbab + "\nR27L/0600N A3000=\n", {kbab + " R27L/0600N A3000"}},
        {"SAUS70 KWBC 111500\n" + kbab + "\nKHAF 111515Z\nAUTO 00000KT=",
         {kbab, "KHAF 111515Z AUTO 00000KT"}},
        {"SAUS70 KWBC 111500\n" + kbab +
             "\nKZZV 111453Z AUTO 00000KT\nK0J4 111455Z AUTO 00000KT"
             "\nK9L2 111458Z AUTO 00000KT",
         {kbab, "KZZV 111453Z AUTO 00000KT", "K0J4 111455Z AUTO 00000KT",
          "K9L2 111458Z AUTO 00000KT"}},
        {"FCUK31 EGRR 011100\nTAF EGDG 011100Z 0112/0212 04012KT 9999 SCT020\nEGDH 0112/0212 "
         "VRB03KT 9999 FEW030\nEGDI 011206 27010KT 9999 SCT030\nTEMPO 1218 7000 -RA",
         {"TAF EGDG 011100Z 0112/0212 04012KT 9999 SCT020", "EGDH 0112/0212 VRB03KT 9999 FEW030",
          "EGDI 011206 27010KT 9999 SCT030 TEMPO 1218 7000 -RA"}},
        {"SAUS70 KWBC 111500\n" + kbab + "\n2018/01/11 15:15\nAO2 SFC VIS 1/4",
         {kbab, "AO2 SFC VIS 1/4"}},
        // A bulletin with no report says NIL; a product line is one word of four to six.
        {"SAXX99 KWBC 111500\nNIL=", {"NIL"}},
        {"SAUS70 KWBC 111500\nMTRX\n" + kbab, {kbab}},
        {"SAAU31 AMMC 041130\n" + ybbn + "\nNOSIG\n", {ybbn + " NOSIG"}},
        {"SAUS70 KWBC 111500\nMTRBABX\n" + kbab, {"MTRBABX", kbab}},
        // A line that only begins like a heading is none.
        {khaf + "\nKXYZ 031200Z NIL\nSAUS70 KWBC 111500 RRA ZZZ\nEGLL 041220Z 9999 NSC\n"
                "SAUS70 KWBC 111500 ZZZZ",
         {khaf, "KXYZ 031200Z NIL", "SAUS70 KWBC 111500 RRA ZZZ", "EGLL 041220Z 9999 NSC",
          "SAUS70 KWBC 111500 ZZZZ"}},
        // Only the archives' own form of a date line is one.
        {kbab + "\n2018-01-11 15:15", {kbab, "2018-01-11 15:15"}},
        {"SAUS70 KWBC 111500\n" + kbab + "=\nT00690060 53018 $=", {kbab, "T00690060 53018 $"}},
        {"SAUS70 KWBC 111500\n" + kbab + "=\n\x03" + kfat + "\nAO2 SFC VIS 1/4",
         {kbab, kfat, "AO2 SFC VIS 1/4"}},
        // Framing where the line ends were lost: a bulletin ends and the next begins on a line.
        {"SAUS70 KWBC 111500\n" + kbab + "=\x03\x01SAUS70 KWBC 111600\n" + khaf + "=",
         {kbab, khaf}},
        {"SAUS70 KWBC 111500\n" + kbab + "\n" + khaf + "\nSPECI KFAT 111520Z 00000KT",
         {kbab, khaf, "SPECI KFAT 111520Z 00000KT"}},
        // Two reports on one line, each ended by its "=".
        {"METAR LUKK 220800Z NIL= " + kfat + "= AO2", {"METAR LUKK 220800Z NIL", kfat, "AO2"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textsOf(splitReports(c.text)), c.reports) << qPrintable(c.text);
}

// A line too long to hold comes in pieces cut between groups: the pieces are one line, so what
// reads like the start of a report or a line of framing inside it does not begin anything.
TEST(ReportSplitter, JoinsThePiecesOfALongLine) {
    ReportSplitter splitter;
    QList<RawReport> done;
    splitter.addLine(u"SAUS70 KWBC 111500", done);
    splitter.addLineStart(u"KBAB 111458Z AUTO", done);
    splitter.addLineStart(u" KHAF 111515Z", done);
    splitter.addLineStart(u" 2018/01/11 15:15", done);
    splitter.addLineStart(u" ", done);
    splitter.addLineStart(u" 00000KT= TAF", done);
    splitter.addLine(u" KXYZ 031130Z", done);
    splitter.addLine(u"AO2", done);
    splitter.finish(done);
    EXPECT_EQ(textsOf(done), QStringList({"KBAB 111458Z AUTO KHAF 111515Z 2018/01/11 15:15 00000KT",
                                          "TAF KXYZ 031130Z AO2"}));

    // A bulletin's end and the next one's heading inside a long line frame as anywhere else.
    done.clear();
    splitter.addLineStart(u"KBAB 111458Z AUTO=\x03", done);
    splitter.addLine(u"\x01SAUS70 KWBC 111600", done);
    splitter.addLine(u"KHAF 111515Z AUTO=", done);
    splitter.finish(done);
    EXPECT_EQ(textsOf(done), QStringList({"KBAB 111458Z AUTO", "KHAF 111515Z AUTO"}));
}

// A heading's data type gives its reports their type: SA METAR, SP SPECI, FC and FT TAF.
TEST(ReportSplitter, HeadingGivesItsReportsTheirType) {
    const struct {
        const char* heading;
        std::optional<ReportKind> kind;
    } cases[] = {
        {"SAUS70 KWBC 111500", ReportKind::Metar}, {"SPUS70 KWBC 111500", ReportKind::Speci},
        {"FCUK31 EGRR 011100", ReportKind::Taf},   {"FTUS80 KWBC 031200", ReportKind::Taf},
        {"UAUS31 KWBC 111200", std::nullopt},
    };
    for (const auto& c : cases) {
        const QList<RawReport> reports =
            splitReports(QString(QString::fromUtf8(c.heading) + u"\nKXYZ 031130Z 18010KT="));
        ASSERT_EQ(reports.size(), 1) << c.heading;
        EXPECT_EQ(reports[0].bulletin.kind, c.kind) << c.heading;
    }
}
