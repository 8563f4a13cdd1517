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

namespace {

void check(const nimbrel::Report& report) {
    QStringList written;
    for (const nimbrel::DecodedGroup& group : report.groups) {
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
    for (const nimbrel::RawReport& raw : nimbrel::splitReports(text)) {
        const nimbrel::Report report = nimbrel::decodeReport(raw.text, {true, raw.bulletin});
        check(report);
        (void)nimbrel::reportLines(report);
        if (!QJsonDocument::fromJson(nimbrel::reportJson(report)).isObject())
            std::abort();
    }
    check(nimbrel::decodeReport(text));
    return 0;
}
