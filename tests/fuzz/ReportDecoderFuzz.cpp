// SPDX-License-Identifier: MIT
// Feeds any bytes to the report splitter and the decoder, with meanings and as JSON: nothing may
// crash or hang, every word of a report is either read as a group or listed as not read, and the
// JSON written reads back as one object.
#include "observations/ReportDecoder.h"
#include "observations/ReportJson.h"
#include "observations/ReportSplitter.h"
#include "observations/ReportText.h"

#include <QJsonDocument>
#include <cstdint>
#include <cstdlib>

using namespace nimbrel::observations;

namespace {

void check(const nimbrel::observations::Report& report) {
    QStringList written;
    for (const nimbrel::observations::DecodedGroup& group : report.groups) {
        if (group.text.isEmpty())
            std::abort();
        written << group.text;
    }
    if (written.join(u' ') != report.text)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const nimbrel::observations::RawReport& raw : nimbrel::observations::splitReports(text)) {
        const nimbrel::observations::Report report =
            nimbrel::observations::decodeReport(raw.text, {true, raw.bulletin});
        check(report);
        (void)nimbrel::observations::reportLines(report);
        if (!QJsonDocument::fromJson(nimbrel::observations::reportJson(report)).isObject())
            std::abort();
    }
    check(nimbrel::observations::decodeReport(text));
    return 0;
}
