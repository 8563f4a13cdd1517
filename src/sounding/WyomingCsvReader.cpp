// SPDX-License-Identifier: MIT
#include "sounding/WyomingCsvReader.h"

#include "numbers/UnitFactors.h"
#include "sounding/LevelCollector.h"
#include "sounding/ObservationTime.h"
#include "sounding/Thermodynamics.h"
#include "sounding/Units.h"

#include <QCoreApplication>
#include <array>

namespace nimbrel::sounding {
namespace {

enum Column { Time, Pressure, Height, Temperature, Dewpoint, Humidity, Direction, Speed, Columns };

// How a column's values become the level's units: value * scale + offset.
struct Conversion {
    double scale = 1;
    double offset = 0;
};

struct Plan {
    std::array<qsizetype, Columns> index{};
    std::array<Conversion, Columns> conversion{};
    QStringList unreadUnits; // columns left out for a unit Nimbrel does not know
};

std::optional<Conversion> temperatureUnit(QStringView unit) {
    if (unit == u"C")
        return Conversion{};
    if (unit == u"K")
        return Conversion{1, -thermo::zeroCelsius};
    if (unit == u"F")
        return Conversion{5.0 / 9.0, -32.0 * 5.0 / 9.0};
    return std::nullopt;
}

std::optional<Conversion> unitOf(Column column, QStringView unit) {
    switch (column) {
    case Pressure:
        if (unit.compare(u"hPa", Qt::CaseInsensitive) == 0 || unit == u"mb")
            return Conversion{};
        if (unit == u"Pa")
            return Conversion{numbers::hectopascalsPerPascal, 0};
        return std::nullopt;
    case Temperature:
    case Dewpoint:
        return temperatureUnit(unit);
    case Speed:
        if (unit == u"m/s")
            return Conversion{knotsFromMetresPerSecond(1), 0};
        if (unit == u"knot" || unit == u"knots" || unit == u"kt")
            return Conversion{};
        if (unit == u"km/h")
            return Conversion{numbers::metresPerKilometre / numbers::metresPerNauticalMile, 0};
        return std::nullopt;
    case Height:
        return unit == u"m" ? std::optional<Conversion>(Conversion{}) : std::nullopt;
    case Time:
    case Humidity:
    case Direction:
    case Columns:
        break;
    }
    return Conversion{};
}

std::optional<Column> columnNamed(QStringView name) {
    static constexpr std::array<std::pair<QStringView, Column>, 11> names{{
        {u"time", Time},
        {u"pressure", Pressure},
        {u"geopotential height", Height},
        {u"height", Height},
        {u"temperature", Temperature},
        {u"dew point temperature", Dewpoint},
        {u"dewpoint temperature", Dewpoint},
        {u"dewpoint", Dewpoint},
        {u"relative humidity", Humidity},
        {u"wind direction", Direction},
        {u"wind speed", Speed},
    }};
    for (const auto& [known, column] : names)
        if (name.compare(known, Qt::CaseInsensitive) == 0)
            return column;
    return std::nullopt;
}

QStringView unquoted(QStringView field) {
    field = field.trimmed();
    if (field.size() >= 2 && field.front() == u'"' && field.back() == u'"')
        field = field.sliced(1, field.size() - 2);
    return field;
}

// The plan for a header row, or nothing when the row names no pressure column.
std::optional<Plan> planOf(QStringView header) {
    Plan plan;
    plan.index.fill(-1);
    const QList<QStringView> names = header.split(u',');
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QStringView name = unquoted(names[i]);
        const qsizetype underscore = name.lastIndexOf(u'_');
        const QStringView base = underscore < 0 ? name : name.first(underscore).trimmed();
        const QStringView unit = underscore < 0 ? QStringView() : name.sliced(underscore + 1);
        const std::optional<Column> column = columnNamed(base);
        if (!column || plan.index[*column] >= 0)
            continue;
        if (const std::optional<Conversion> conversion = unitOf(*column, unit)) {
            plan.index[*column] = i;
            plan.conversion[*column] = *conversion;
        } else {
            plan.unreadUnits << name.toString();
        }
    }
    if (plan.index[Pressure] < 0)
        return std::nullopt;
    return plan;
}

FieldValue valueOf(const Plan& plan, const QList<QStringView>& fields, Column column) {
    const qsizetype i = plan.index[column];
    if (i < 0 || i >= fields.size())
        return {};
    FieldValue value = readField(unquoted(fields[i]));
    value.value = value.value * plan.conversion[column].scale + plan.conversion[column].offset;
    return value;
}

LevelFields levelOf(const Plan& plan, const QList<QStringView>& fields) {
    // The humidity counts only where there is no dewpoint column.
    const FieldValue humidity =
        plan.index[Dewpoint] < 0 ? valueOf(plan, fields, Humidity) : FieldValue{};
    return {valueOf(plan, fields, Pressure),
            valueOf(plan, fields, Height),
            valueOf(plan, fields, Temperature),
            valueOf(plan, fields, Dewpoint),
            valueOf(plan, fields, Direction),
            valueOf(plan, fields, Speed),
            humidity};
}

std::optional<QDateTime> rowTime(const Plan& plan, const QList<QStringView>& fields) {
    const qsizetype i = plan.index[Time];
    if (i < 0 || i >= fields.size())
        return std::nullopt;
    QDateTime time = QDateTime::fromString(unquoted(fields[i]).toString(),
                                           QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!time.isValid())
        return std::nullopt;
    time.setTimeSpec(Qt::UTC);
    return time;
}

// "1999050400-OUN.csv": the nominal time (year, month, day, hour) and the station.
void describeFromName(Sounding& sounding, QStringView sourceName) {
    const QStringView name = sourceName.sliced(
        std::max(sourceName.lastIndexOf(u'/'), sourceName.lastIndexOf(u'\\')) + 1);
    if (name.size() < 16 || name[10] != u'-' || !name.endsWith(u".csv", Qt::CaseInsensitive))
        return;
    int digits[10];
    for (int i = 0; i < 10; ++i) {
        if (!name[i].isDigit())
            return;
        digits[i] = name[i].digitValue();
    }
    const QStringView station = name.sliced(11, name.size() - 15);
    for (const QChar c : station)
        if (!c.isLetterOrNumber())
            return;
    const auto number = [&digits](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i)
            value = value * 10 + digits[i];
        return value;
    };
    sounding.station = station.toString();
    sounding.time = utcTime(number(0, 4), number(4, 2), number(6, 2), number(8, 2), 0);
}

// The header row is looked for among the first lines only, so that a long text of another kind
// is not read through for one.
constexpr qsizetype headerSearch = 50;

} // namespace

std::optional<SoundingRead> readWyomingCsv(QStringView text, QStringView sourceName) {
    const QList<QStringView> lines = textLines(text);
    for (qsizetype i = 0; i < std::min(lines.size(), headerSearch); ++i) {
        const QString header = withoutTags(lines[i]);
        if (!header.contains(u','))
            continue;
        const std::optional<Plan> plan = planOf(header);
        if (!plan)
            continue;
        if (plan->index[Temperature] < 0)
            return SoundingRead{std::nullopt,
                                QCoreApplication::translate(
                                    "Sounding", "The CSV has no temperature column Nimbrel can "
                                                "read (such as \"temperature_C\").")};
        Sounding sounding;
        LevelCollector collector;
        for (qsizetype j = i + 1; j < lines.size(); ++j) {
            const QString row = withoutTags(lines[j]);
            if (row.trimmed().isEmpty())
                continue;
            const QList<QStringView> fields = QStringView(row).split(u',');
            if (!sounding.time)
                sounding.time = rowTime(*plan, fields);
            collector.add(levelOf(*plan, fields));
        }
        describeFromName(sounding, sourceName);
        for (const QString& unread : plan->unreadUnits)
            sounding.notes << QCoreApplication::translate(
                                  "Sounding", "The column \"%1\" was left out: its unit is "
                                              "not one Nimbrel reads.")
                                  .arg(unread);
        if (plan->index[Dewpoint] < 0 && plan->index[Humidity] >= 0)
            sounding.notes << QCoreApplication::translate(
                "Sounding", "The CSV gives no dewpoints: they were worked out from the "
                            "relative humidity.");
        return finishedRead(std::move(sounding), collector);
    }
    return std::nullopt;
}

} // namespace nimbrel::sounding
