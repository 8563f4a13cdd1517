// SPDX-License-Identifier: MIT
#include "fetch/AnswerJudgement.h"

#include "QtPrinting.h"

#include <gtest/gtest.h>

using namespace nimbrel::fetch;

namespace {

TransferAnswer answered(int status, QByteArray type, QByteArray body) {
    TransferAnswer answer;
    answer.httpStatus = status;
    answer.contentType = std::move(type);
    answer.body = std::move(body);
    return answer;
}

TransferAnswer failedWith(TransferFailure failure) {
    TransferAnswer answer;
    answer.failure = failure;
    return answer;
}

} // namespace

TEST(AnswerJudgement, EachAnswerHasItsMeaning) {
    const QByteArray csv = "time,longitude,latitude,pressure_hPa\n1999-05-03 23:02:00,-97.44\n";
    const struct {
        const char* name;
        AnswerKind kind;
        TransferAnswer answer;
        FetchProblem problem;
    } cases[] = {
        {"reports", AnswerKind::Reports, answered(200, "text/plain", "KOKC 041552Z 18010KT\n"),
         FetchProblem::None},
        {"charset", AnswerKind::Reports, answered(200, "Text/Plain; charset=UTF-8", "KOKC x"),
         FetchProblem::None},
        {"csv sounding", AnswerKind::Sounding, answered(200, "text/csv", csv), FetchProblem::None},
        {"empty", AnswerKind::Reports, answered(200, "text/plain", ""), FetchProblem::NoData},
        {"blank", AnswerKind::Reports, answered(200, "text/plain", " \r\n\n"),
         FetchProblem::NoData},
        {"no content", AnswerKind::Reports, answered(204, "", ""), FetchProblem::NoData},
        {"archive has none", AnswerKind::Sounding,
         answered(404, "text/plain; charset=UTF-8",
                  "Unable to retrieve the data for BOI at 2010-12-09 01:00:00.\n"),
         FetchProblem::NoData},
        {"archive has none, 200", AnswerKind::Sounding,
         answered(200, "text/plain", "Unable to retrieve the data for OUN at 2027-01-04.\n"),
         FetchProblem::NoData},
        {"not found", AnswerKind::Sounding, answered(404, "text/html", "<html>"),
         FetchProblem::ServerError},
        {"server error", AnswerKind::Reports, answered(500, "text/plain", "oops"),
         FetchProblem::ServerError},
        {"bad request", AnswerKind::Reports, answered(400, "text/plain", ""),
         FetchProblem::ServerError},
        {"html", AnswerKind::Reports, answered(200, "text/html", "<html>KOKC</html>"),
         FetchProblem::WrongKind},
        {"csv for reports", AnswerKind::Reports, answered(200, "text/csv", "KOKC"),
         FetchProblem::WrongKind},
        {"no type", AnswerKind::Reports, answered(200, "", "KOKC"), FetchProblem::WrongKind},
        {"binary", AnswerKind::Reports, answered(200, "application/octet-stream", "KOKC"),
         FetchProblem::WrongKind},
        {"not UTF-8", AnswerKind::Reports, answered(200, "text/plain", "KOKC \xff\xfe\x80"),
         FetchProblem::WrongKind},
        {"control bytes", AnswerKind::Sounding, answered(200, "text/csv", "time\x01\x02\x00x"),
         FetchProblem::WrongKind},
        {"unreachable", AnswerKind::Reports, failedWith(TransferFailure::Unreachable),
         FetchProblem::Unreachable},
        {"timed out", AnswerKind::Reports, failedWith(TransferFailure::TimedOut),
         FetchProblem::TimedOut},
        {"too large", AnswerKind::Sounding, failedWith(TransferFailure::TooLarge),
         FetchProblem::TooLarge},
        {"redirect", AnswerKind::Reports, failedWith(TransferFailure::RedirectRefused),
         FetchProblem::RedirectRefused},
        {"untrusted", AnswerKind::Reports, failedWith(TransferFailure::Untrusted),
         FetchProblem::Untrusted},
    };
    for (const auto& c : cases) {
        const FetchOutcome outcome = judgeAnswer(c.kind, c.answer);
        EXPECT_EQ(outcome.problem, c.problem) << c.name;
        EXPECT_EQ(outcome.text.isEmpty(), c.problem != FetchProblem::None) << c.name;
        EXPECT_EQ(problemMessage(outcome, "KOKC").isEmpty(), c.problem == FetchProblem::None)
            << c.name;
    }
}

TEST(AnswerJudgement, MessagesSayWhatHappened) {
    FetchOutcome outcome;
    outcome.problem = FetchProblem::ServerError;
    outcome.httpStatus = 503;
    EXPECT_EQ(problemMessage(outcome, "KOKC"),
              "The service answered with an error (HTTP status 503).");
    outcome.problem = FetchProblem::NoData;
    EXPECT_EQ(problemMessage(outcome, "OUN at 2027-01-04 12 UTC"),
              "The service has no data for OUN at 2027-01-04 12 UTC.");
    outcome.problem = FetchProblem::TimedOut;
    outcome.timeout = std::chrono::milliseconds(1500);
    EXPECT_EQ(problemMessage(outcome, "KOKC"), "The service did not answer within 1.5 s.");
    outcome = judgeAnswer(AnswerKind::Reports, answered(200, "text/html", "<p>"));
    EXPECT_EQ(problemMessage(outcome, "KOKC"),
              "The service's answer was not what was asked for (text/html) and was refused.");
}

TEST(AnswerJudgement, ReportsAreOneALineWithFoldedTafsJoined) {
    const QString raw = QStringLiteral("TAF KOKC 041720Z 0418/0518 18012KT P6SM SCT250\r\n"
                                       "      FM042100 20015G25KT P6SM BKN250\r\n"
                                       "      FM050600 VRB03KT P6SM SKC\r\n"
                                       "\n"
                                       "TAF KTUL 041720Z 0418/0518 17010KT P6SM FEW250\n"
                                       "  TEMPO 0420/0424 BKN050\n");
    EXPECT_EQ(reportLines(raw),
              "TAF KOKC 041720Z 0418/0518 18012KT P6SM SCT250 FM042100 20015G25KT P6SM BKN250 "
              "FM050600 VRB03KT P6SM SKC\n"
              "TAF KTUL 041720Z 0418/0518 17010KT P6SM FEW250 TEMPO 0420/0424 BKN050");
    EXPECT_EQ(reportLines("METAR KOKC 041552Z 18010KT\nMETAR KOKC 041452Z 17009KT\n"),
              "METAR KOKC 041552Z 18010KT\nMETAR KOKC 041452Z 17009KT");
    EXPECT_EQ(reportLines("  FM042100 20015G25KT"), "FM042100 20015G25KT");
    EXPECT_EQ(reportLines("\n\n"), "");
}
