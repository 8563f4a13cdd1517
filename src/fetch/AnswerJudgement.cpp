// SPDX-License-Identifier: MIT
#include "fetch/AnswerJudgement.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringList>

namespace nimbrel::fetch {
namespace {

// Turns a finished transfer into a FetchOutcome through a chain of checks in which the first that
// applies decides. Transfer failures come first, then the archive's no-data page, the status, an
// empty body, the content type and last the bytes themselves. Only an answer that gets past them
// yields text: reports are folded to one a line, a sounding's table is passed on as decoded.
QString kindText(const char* source) {
    return QCoreApplication::translate("nimbrel::fetch::FetchOutcome", source);
}

FetchProblem problemOf(TransferFailure failure) {
    switch (failure) {
    case TransferFailure::None:
        return FetchProblem::None;
    case TransferFailure::Unreachable:
        return FetchProblem::Unreachable;
    case TransferFailure::TimedOut:
        return FetchProblem::TimedOut;
    case TransferFailure::TooLarge:
        return FetchProblem::TooLarge;
    case TransferFailure::RedirectRefused:
        return FetchProblem::RedirectRefused;
    case TransferFailure::Untrusted:
        return FetchProblem::Untrusted;
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return FetchProblem::Unreachable;
}

// Drops parameters and case: "Text/CSV; charset=utf-8" becomes "text/csv". A missing header gives
// an empty type, since split() returns at least one part.
QByteArray mediaType(const QByteArray& contentType) {
    return contentType.split(';').first().trimmed().toLower();
}

bool isAcceptedType(AnswerKind kind, const QByteArray& type) {
    if (type == "text/plain")
        return true;
    return kind == AnswerKind::Sounding && type == "text/csv";
}

// UTF-8 with no control character but tabs and line ends.
std::optional<QString> plainText(const QByteArray& body) {
    // Stateless makes a sequence cut off at the end of the body an error instead of a remainder
    // kept for a next call. The decoding runs on conversion to QString, so hasError() means
    // something only after that.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(body);
    if (decoder.hasError())
        return std::nullopt;
    for (QChar c : std::as_const(text))
        if (c.category() == QChar::Other_Control && c != u'\t' && c != u'\n' && c != u'\r')
            return std::nullopt;
    return text;
}

// The archive's answer when it has no sounding for the station and time.
bool isArchiveNoData(const QByteArray& body) {
    return body.trimmed().startsWith("Unable to retrieve the data");
}

// A detail given here replaces the transfer's own; the text stays empty.
FetchOutcome failed(FetchProblem problem, const TransferAnswer& answer, QString detail = {}) {
    FetchOutcome outcome;
    outcome.problem = problem;
    outcome.httpStatus = answer.httpStatus;
    outcome.detail = detail.isEmpty() ? answer.detail : detail;
    return outcome;
}

} // namespace

FetchOutcome judgeAnswer(AnswerKind kind, const TransferAnswer& answer) {
    if (answer.failure != TransferFailure::None)
        return failed(problemOf(answer.failure), answer);
    const bool noContent = answer.httpStatus == 204 || answer.body.trimmed().isEmpty();
    // Asked before the status and the content type, so that this page means no data whatever it
    // was sent with.
    if (kind == AnswerKind::Sounding && isArchiveNoData(answer.body))
        return failed(FetchProblem::NoData, answer);
    if (answer.httpStatus < 200 || answer.httpStatus > 299)
        return failed(FetchProblem::ServerError, answer);
    // Comes after the status check: an empty 500 is a server error, while a 204 or a blank 200 is
    // no data.
    if (noContent)
        return failed(FetchProblem::NoData, answer);
    const QByteArray type = mediaType(answer.contentType);
    if (!isAcceptedType(kind, type))
        return failed(FetchProblem::WrongKind, answer,
                      type.isEmpty() ? kindText(QT_TRANSLATE_NOOP("nimbrel::fetch::FetchOutcome",
                                                                  "no content type"))
                                     : QString::fromLatin1(type));
    const std::optional<QString> text = plainText(answer.body);
    if (!text)
        return failed(
            FetchProblem::WrongKind, answer,
            kindText(QT_TRANSLATE_NOOP("nimbrel::fetch::FetchOutcome", "bytes that are no text")));
    FetchOutcome outcome;
    outcome.text = kind == AnswerKind::Reports ? reportLines(*text) : *text;
    return outcome;
}

QString reportLines(const QString& raw) {
    QStringList reports;
    for (const QString& line : raw.split(u'\n')) {
        const QString words = line.simplified();
        if (words.isEmpty())
            continue;
        // front() is there to read because the line has words. An indented line with no report
        // before it starts one; after a blank line it still joins the last report.
        const bool continues = line.front().isSpace() && !reports.isEmpty();
        if (continues)
            reports.last() += u' ' + words;
        else
            reports.append(words);
    }
    return reports.join(u'\n');
}

} // namespace nimbrel::fetch
