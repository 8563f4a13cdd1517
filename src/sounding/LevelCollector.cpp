// SPDX-License-Identifier: MIT
#include "sounding/LevelCollector.h"

#include "sounding/Thermodynamics.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

namespace nimbrel::sounding {
namespace {

// Sounding tables mark a missing value with -999, -9999 or the like; no real value of any of
// their columns lies that low.
constexpr double missingMarks = -998.5;

// What the air can hold, widely: a value outside is a fault of the source, not weather.
constexpr double highestPressure = 1100;
// Both ends belong to the range, since checked() keeps a value equal to a limit.
constexpr double lowestHeight = -1000, highestHeight = 100000;
constexpr double lowestTemperature = -150, highestTemperature = 70;
constexpr double highestWindSpeed = 400;
constexpr double highestVapourShare = 0.5;

// The dewpoint (°C) of air at a temperature (°C) and relative humidity (%), by Bolton's eq. 10;
// none for air without vapour.
std::optional<double> dewpointFromHumidity(double temperature, double humidity) {
    // The dewpoint comes from the logarithm of the vapour pressure, which has no finite value at
    // zero.
    if (humidity <= 0)
        return std::nullopt;
    // A reading a little over saturation is saturation.
    const double e =
        std::min(humidity, 100.0) / 100.0 * thermo::saturationVapourPressure(temperature);
    return thermo::dewpointFromVapourPressure(e);
}

// A note on what was left out: English has a word for one and a word for more; a translation
// has the forms of its language for `count`.
QString countNote(int count, const char* one, const char* more) {
    // The count also takes the place of %n in whichever text is chosen.
    return QCoreApplication::translate("Sounding", count == 1 ? one : more, nullptr, count);
}

} // namespace

// Tests the marks for a missing value before the number itself, so that a gap in the table is not
// reported as a fault: "M" and "-9999" come back Missing, "12.5" is the Number 12.5 and "abc" is
// Unreadable.
FieldValue readField(QStringView text) {
    const QStringView trimmed = text.trimmed();
    // The empty braces give the default kind, Missing, which checked() drops without counting.
    if (trimmed.isEmpty() || trimmed == u"M" || trimmed == u"-")
        return {};
    bool number = false;
    const double value = trimmed.toDouble(&number);
    // Qt also reads "inf" and "nan" as numbers, and neither can be used as a measurement.
    if (!number || !std::isfinite(value))
        return {FieldValue::Kind::Unreadable, 0};
    // A threshold rather than an equality, so that -999, -999.9 and -9999 are all caught.
    if (value <= missingMarks)
        return {};
    return {FieldValue::Kind::Number, value};
}

// Turns a field into a usable value or none. A missing field passes silently, while an unreadable
// or out-of-range one raises its counter, so check each field of a level just once or the notes
// will count it twice.
std::optional<double> LevelCollector::checked(const FieldValue& field, double lowest,
                                              double highest) {
    switch (field.kind) {
    case FieldValue::Kind::Missing:
        return std::nullopt;
    case FieldValue::Kind::Unreadable:
        ++m_unreadableValues;
        return std::nullopt;
    case FieldValue::Kind::Number:
        break;
    }
    // Written as a negated range test so that NaN, which fails both comparisons, is turned down as
    // well.
    if (!(field.value >= lowest && field.value <= highest)) {
        ++m_implausibleValues;
        return std::nullopt;
    }
    return field.value;
}

// Checks the pressure first, then the height, and only then the rest. A level turned down returns
// at once, so faults in its remaining fields are not counted and m_lastHeight stays as it was.
void LevelCollector::add(const LevelFields& fields) {
    const std::optional<double> pressure = checked(fields.pressure, 0, highestPressure);
    // The range starts at 0, so a pressure of exactly 0 passes checked() and is caught here: it
    // counts as a level without pressure but not as an implausible value too.
    if (!pressure || *pressure <= 0) {
        ++m_levelsWithoutPressure;
        return;
    }
    // Pressure must fall strictly, so of two levels at the same pressure the first stays: after
    // 1000 and 925, a second 925 is left out. The comparison is with the last level kept, not the
    // last one read.
    if (!m_levels.empty() && *pressure >= m_levels.back().pressure) {
        ++m_levelsOutOfOrder;
        return;
    }
    SoundingLevel level;
    level.pressure = *pressure;
    level.height = checked(fields.height, lowestHeight, highestHeight);
    // The comparison is with the last height reported, which may lie several levels down. With
    // heights of 100, none and 90, the third level is dropped although its neighbour has no
    // height. A level whose own height is missing or implausible is kept without one.
    if (level.height && m_lastHeight && *level.height <= *m_lastHeight) {
        ++m_heightsOutOfOrder;
        return;
    }
    level.temperature = checked(fields.temperature, lowestTemperature, highestTemperature);
    level.dewpoint = checked(fields.dewpoint, lowestTemperature, highestTemperature);
    // There is no upper limit because dewpointFromHumidity() counts anything over 100 % as
    // saturation; a negative humidity is dropped as implausible.
    const std::optional<double> humidity =
        checked(fields.relativeHumidity, 0, std::numeric_limits<double>::max());
    // A dewpoint that checked() turned down counts as none here, so the humidity can stand in for
    // it.
    if (!level.dewpoint && level.temperature && humidity)
        level.dewpoint = dewpointFromHumidity(*level.temperature, *humidity);
    // No air holds vapour at half its pressure: a dewpoint fit for the ground, at a level high
    // enough, would make the mixing ratio meaningless or negative.
    if (level.dewpoint &&
        thermo::saturationVapourPressure(*level.dewpoint) >= highestVapourShare * *pressure) {
        // Only the dewpoint goes; the level keeps its temperature and wind. At 40 hPa the limit is
        // 20 hPa of vapour, so a dewpoint of 20 °C, which means about 23.4 hPa, is dropped.
        level.dewpoint.reset();
        ++m_implausibleValues;
    }
    level.windDirection = checked(fields.windDirection, 0, 360);
    level.windSpeed = checked(fields.windSpeed, 0, highestWindSpeed);
    // Updated only once the level is sure to be kept, and left alone where it has no height, so
    // that the next reported height still has something to be compared with.
    if (level.height)
        m_lastHeight = level.height;
    m_levels.push_back(level);
}

// Builds the notes from the counters alone, so it gives the same result before and after
// takeLevels(). A counter at zero adds no note.
QStringList LevelCollector::notes() const {
    QStringList notes;
    if (m_levelsWithoutPressure > 0)
        notes << countNote(
            m_levelsWithoutPressure,
            QT_TRANSLATE_N_NOOP("Sounding", "%n level without a readable pressure was left out."),
            QT_TRANSLATE_N_NOOP("Sounding",
                                "%n levels without a readable pressure were left out."));
    if (m_levelsOutOfOrder > 0)
        notes << countNote(
            m_levelsOutOfOrder,
            QT_TRANSLATE_N_NOOP("Sounding",
                                "%n level whose pressure was not below the level before was left "
                                "out: levels must run upward."),
            QT_TRANSLATE_N_NOOP("Sounding",
                                "%n levels whose pressure was not below the level before were left "
                                "out: levels must run upward."));
    if (m_heightsOutOfOrder > 0)
        notes << countNote(
            m_heightsOutOfOrder,
            QT_TRANSLATE_N_NOOP(
                "Sounding", "%n level whose height was not above the level before was left out: "
                            "levels must run upward."),
            QT_TRANSLATE_N_NOOP("Sounding",
                                "%n levels whose height was not above the level before were left "
                                "out: levels must run upward."));
    if (m_unreadableValues > 0)
        notes << countNote(
            m_unreadableValues,
            QT_TRANSLATE_N_NOOP("Sounding", "%n value that is not a number was left out."),
            QT_TRANSLATE_N_NOOP("Sounding", "%n values that are not numbers were left out."));
    if (m_implausibleValues > 0)
        notes << countNote(
            m_implausibleValues,
            QT_TRANSLATE_N_NOOP("Sounding",
                                "%n value outside any value the air can have was left out."),
            QT_TRANSLATE_N_NOOP("Sounding",
                                "%n values outside any value the air can have were left out."));
    return notes;
}

// The lines are views into the caller's text, which must outlive them. Empty lines in between are
// kept, but a line end at the very end adds no empty line: "a", CR LF, "b", LF gives just "a" and
// "b".
QList<QStringView> textLines(QStringView text) {
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\n' && text[i] != u'\r')
            continue;
        lines.append(text.sliced(start, i - start));
        // Steps over the LF of a CR LF pair, which would otherwise add an empty line after each
        // real one.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // Picks up a last line that has no line end.
    if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}

// Copies what stands outside angle brackets. A ">" with no tag open is ordinary text and is kept;
// after a "<" that is never closed, the rest of the line is dropped.
QString withoutTags(QStringView line) {
    QString plain;
    plain.reserve(line.size());
    bool inTag = false;
    for (const QChar c : line) {
        if (c == u'<')
            inTag = true;
        else if (c == u'>' && inTag)
            inTag = false;
        else if (!inTag)
            plain.append(c);
    }
    return plain;
}

// Empties the collector of its levels, so call it once, after the last add(). It returns either
// the sounding with its notes or no sounding and a message.
SoundingRead finishedRead(Sounding&& sounding, LevelCollector& collector) {
    sounding.levels = collector.takeLevels();
    sounding.notes << collector.notes();
    qsizetype withTemperature = 0;
    // Each level adds 1 if it has a temperature and 0 if not; the collector has already made sure
    // of the pressures.
    for (const SoundingLevel& level : sounding.levels)
        withTemperature += level.temperature.has_value();
    if (withTemperature >= 2)
        return {std::move(sounding), {}};
    // What was left out may be why nothing is left.
    const QStringList why = QStringList{QCoreApplication::translate(
                                "Sounding", "The table holds fewer than two levels with both a "
                                            "pressure and a temperature: there is no sounding "
                                            "to analyse.")}
                            << sounding.notes;
    // The sounding and its notes are not returned in this case, so the notes are joined to the
    // message to reach the reader.
    return {std::nullopt, why.join(u' ')};
}

} // namespace nimbrel::sounding
