// SPDX-License-Identifier: MIT
// The decoder over a sample of real feeds (tests/observations/data, its README says where each
// file comes from): how few groups it leaves not understood, and how often its values agree
// with those the aviation-weather service decoded from the same METARs.
#include "observations/ReportDecoder.h"
#include "observations/ReportSplitter.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>

using namespace nimbrel::observations;

namespace {

QString sampleText(const char* name) {
    QFile file(QStringLiteral(OBSERVATIONS_DATA_DIR "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

// One line of the CSV: fields parted by commas, a quoted field may hold commas.
QStringList csvFields(QStringView line) {
    QStringList fields(1);
    bool quoted = false;
    for (QChar c : line) {
        if (c == u'"')
            quoted = !quoted;
        else if (c == u',' && !quoted)
            fields.append(QString());
        else
            fields.back().append(c);
    }
    return fields;
}

struct Tally {
    qsizetype groups = 0;
    qsizetype notUnderstood = 0;
    void add(const Report& report) {
        groups += report.groups.size();
        notUnderstood += report.unparsed.size();
    }
    double percent() const { return 100.0 * double(notUnderstood) / double(groups); }
};

// How many of the reports the service gave a value for agree with ours.
struct Agreement {
    int compared = 0;
    int agreed = 0;
    double percent() const { return 100.0 * agreed / compared; }
};

// The service's value, none where its column is empty; "10+" is read as 10.
std::optional<double> serviceValue(const QString& field) {
    bool ok = false;
    const double value = QString(field).remove(u'+').toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

void compare(Agreement& a, const std::optional<double>& ours, const QString& theirs,
             double within) {
    const auto value = serviceValue(theirs);
    if (!value)
        return;
    ++a.compared;
    a.agreed += ours && std::abs(*ours - *value) <= within ? 1 : 0;
}

// The service writes 10+ (or 6+) for "this or more", and its miles to the hundredth.
void compareVisibility(Agreement& a, const std::optional<Visibility>& visibility,
                       const QString& theirs) {
    const auto value = serviceValue(theirs);
    if (!value)
        return;
    std::optional<double> miles;
    if (visibility && visibility->statuteMiles)
        miles = visibility->statuteMiles;
    else if (visibility && visibility->metres)
        miles = *visibility->metres / 1609.344;
    ++a.compared;
    const bool orMore = theirs.endsWith(u'+');
    a.agreed += miles && (orMore ? *miles >= *value - 0.01
                                 : std::abs(*miles - *value) <= std::max(0.01 * *value, 0.005))
                    ? 1
                    : 0;
}

} // namespace

TEST(RealFeedSample, FewGroupsNotUnderstoodAndTheServicesValuesAgree) {
    const QStringList lines = sampleText("metars.csv").split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 1000);
    const QStringList heading = csvFields(lines[0]);
    const auto column = [&](const char* name) {
        const qsizetype at = heading.indexOf(QLatin1String(name));
        EXPECT_GE(at, 0) << name;
        return std::max<qsizetype>(at, 0);
    };
    Tally tally;
    std::map<std::string, Agreement> agreement;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList row = csvFields(lines[i]);
        ASSERT_EQ(row.size(), heading.size()) << qPrintable(lines[i]);
        const Report report = decodeReport(row[column("raw_text")], {false, {}});
        tally.add(report);
        const Remarks& remarks = report.remarks;
        // The service, like the derived values, prefers the remarks' tenths.
        compare(agreement["temperature"],
                remarks.temperatureC ? remarks.temperatureC : report.temperatureC,
                row[column("temp_c")], 0.05);
        compare(agreement["dewpoint"], remarks.temperatureC ? remarks.dewpointC : report.dewpointC,
                row[column("dewpoint_c")], 0.05);
        const std::optional<Wind>& wind = report.observed.wind;
        // A calm or variable wind has direction 0 in the service's column.
        const bool noDirection = wind && (wind->variable || wind->speedKt == 0.0);
        compare(agreement["wind direction"],
                noDirection               ? std::optional(0.0)
                : wind && wind->direction ? std::optional(double(*wind->direction))
                                          : std::nullopt,
                row[column("wind_dir_degrees")], 0);
        compare(agreement["wind speed"], wind ? wind->speedKt : std::nullopt,
                row[column("wind_speed_kt")], 1);
        compare(agreement["wind gust"], wind ? wind->gustKt : std::nullopt,
                row[column("wind_gust_kt")], 1);
        compareVisibility(agreement["visibility"], report.observed.visibility,
                          row[column("visibility_statute_mi")]);
        compare(agreement["altimeter"], report.altimeterInHg, row[column("altim_in_hg")], 0.011);
    }
    EXPECT_LE(tally.percent(), 0.5) << tally.notUnderstood << " of " << tally.groups;
    for (const auto& [field, a] : agreement) {
        EXPECT_GT(a.compared, 100) << field;
        EXPECT_GE(a.percent(), 99.5) << field << ": " << a.agreed << " of " << a.compared;
    }

    Tally forecasts;
    for (const RawReport& raw : splitReports(sampleText("tafs.txt"))) {
        const Report report = decodeReport(raw.text, {false, raw.bulletin});
        EXPECT_EQ(report.kind, ReportKind::Taf) << qPrintable(raw.text);
        forecasts.add(report);
    }
    EXPECT_GT(forecasts.groups, 1000);
    EXPECT_LE(forecasts.percent(), 0.5) << forecasts.notUnderstood << " of " << forecasts.groups;
}
