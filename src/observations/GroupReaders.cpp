// SPDX-License-Identifier: MIT
#include "observations/GroupReaders.h"

#include "observations/GroupMeanings.h"
#include "observations/ReportCodes.h"
#include "observations/ReportGroups.h"
#include "observations/RunwayStates.h"

#include <array>

namespace nimbrel::observations {
namespace {

// A change group and the words of its period, or an impossible time among them.
qsizetype recordChange(GroupReading& r, qsizetype count, const ForecastPeriod& period,
                       bool timesRead) {
    const QStringView text = r.joined(count);
    if (!timesRead)
        r.groups.notUnderstood(text, NotUnderstood::ImpossibleTime);
    else
        r.groups.understood(text, [&] { return GroupMeanings::period(period); });
    return count;
}

// FM, BECMG, TEMPO, INTER, PROB30/40 [TEMPO or INTER] with their times.
qsizetype readForecastChange(GroupReading& r) {
    const QStringView w = r.word();
    if (!r.taf())
        return 0;
    if (const auto from = readPrefixedTime(w, u"FM")) {
        ForecastPeriod& period = r.startPeriod(PeriodKind::From);
        period.from = from->time;
        return recordChange(r, 1, period, from->time.has_value());
    }
    qsizetype count = 0;
    std::optional<int> probability;
    if (w.size() == 6 && w.startsWith(u"PROB") && (w.endsWith(u"30") || w.endsWith(u"40"))) {
        probability = w.sliced(4).toInt();
        count = 1;
    }
    auto kind = periodKindOf(r.word(count));
    if (kind != PeriodKind::Temporary && kind != PeriodKind::Intermittent &&
        (probability || kind != PeriodKind::Becoming))
        kind.reset();
    if (!probability && !kind)
        return 0;
    count += kind ? 1 : 0;
    ForecastPeriod& period = r.startPeriod(kind.value_or(PeriodKind::Probability));
    period.probability = probability;
    bool timesRead = true;
    if (const QStringView times = r.word(count); !times.isEmpty()) {
        auto validity = readValidity(times, false);
        if (!validity)
            validity = readHours(times);
        if (validity) {
            period.from = validity->first.time;
            period.to = validity->second.time;
            timesRead = period.from && period.to;
            ++count;
        }
    }
    return recordChange(r, count, period, timesRead);
}

// A METAR trend's FMhhmm, TLhhmm or AThhmm, kept in `period`: false for another word.
bool readTrendTime(QStringView time, ForecastPeriod& period, bool& timesRead) {
    const QStringView prefix = time.first(std::min<qsizetype>(2, time.size()));
    if (time.size() != 6 || (prefix != u"FM" && prefix != u"TL" && prefix != u"AT"))
        return false;
    const auto read = readPrefixedTime(time, prefix);
    if (!read)
        return false;
    timesRead = timesRead && read->time.has_value();
    (prefix == u"FM" ? period.from : prefix == u"TL" ? period.to : period.at) = read->time;
    return true;
}

// In a METAR, NOSIG, BECMG, TEMPO and INTER with the FM, TL and AT times or the hhmm/hhmm
// period after them, and an FM time alone: every group after one belongs to the trend.
qsizetype readTrend(GroupReading& r) {
    if (r.taf())
        return 0;
    auto kind = periodKindOf(r.word());
    qsizetype count = 1;
    if (!kind && r.word().startsWith(u"FM")) {
        kind = PeriodKind::From;
        count = 0;
    }
    if (kind != PeriodKind::NoSignificantChange && kind != PeriodKind::Becoming &&
        kind != PeriodKind::Temporary && kind != PeriodKind::Intermittent &&
        kind != PeriodKind::From)
        return 0;
    ForecastPeriod period;
    period.kind = *kind;
    bool timesRead = true;
    while (count < qsizetype(r.words.size()) && readTrendTime(r.word(count), period, timesRead))
        ++count;
    if (const auto clock = count == 1 ? readClockPeriod(r.word(count)) : std::nullopt) {
        period.from = clock->first.time;
        period.to = clock->second.time;
        timesRead = period.from && period.to;
        ++count;
    }
    if (count == 0)
        return 0;
    ForecastPeriod& started = r.startPeriod(*kind);
    started.from = period.from;
    started.to = period.to;
    started.at = period.at;
    return recordChange(r, count, started, timesRead);
}

// One word read as `value`: kept by `keep` and recorded with its meaning, or none taken.
template <typename Value, typename Keep, typename Meaning>
qsizetype takeWord(GroupReading& r, const std::optional<Value>& value, Keep&& keep,
                   Meaning&& meaning) {
    if (!value)
        return 0;
    keep(*value);
    r.groups.understood(r.word(), [&] { return meaning(*value); });
    return 1;
}

// As `takeWord`, but a value whose parts cannot all be true is kept nowhere.
template <typename Value, typename Plausible, typename Keep, typename Meaning>
qsizetype takePlausible(GroupReading& r, const std::optional<Value>& value, Plausible&& plausible,
                        Keep&& keep, Meaning&& meaning) {
    if (!value || plausible(*value))
        return takeWord(r, value, keep, meaning);
    r.groups.notUnderstood(r.word(), NotUnderstood::Implausible);
    return 1;
}

// The first wind of the period only: a later one never replaces it.
qsizetype readWindGroup(GroupReading& r) {
    return takePlausible(
        r, r.target->wind ? std::nullopt : readWind(r.word()),
        [](const Wind& wind) { return !wind.gust || !wind.speed || *wind.gust >= *wind.speed; },
        [&](const Wind& wind) { r.target->wind = wind; }, GroupMeanings::wind);
}

// After the wind only.
qsizetype readWindRangeGroup(GroupReading& r) {
    return takeWord(
        r, r.target->wind ? readWindRange(r.word()) : std::nullopt,
        [&](const std::pair<int, int>& range) {
            r.target->wind->from = range.first;
            r.target->wind->to = range.second;
        },
        [](const std::pair<int, int>& range) {
            return GroupMeanings::windRange(range.first, range.second);
        });
}

// The first visibility of the period only; "1 3/4SM" is one group.
qsizetype readVisibilityGroup(GroupReading& r) {
    const bool twoWords =
        isWholeMiles(r.word()) && r.word(1).endsWith(u"SM") && r.word(1).contains(u'/');
    const qsizetype count = twoWords ? 2 : 1;
    const QStringView text = r.joined(count);
    const auto visibility = r.target->visibility ? std::nullopt : readVisibility(text);
    if (!visibility)
        return 0;
    r.target->visibility = *visibility;
    r.groups.understood(text, [&] { return GroupMeanings::visibility(*visibility); });
    return count;
}

// After the prevailing visibility in metres only, and below it.
qsizetype readDirectionalVisibilityGroup(GroupReading& r) {
    using Lowest = std::pair<int, std::optional<CompassPoint>>;
    const std::optional<Visibility>& prevailing = r.target->visibility;
    auto lowest = prevailing && prevailing->metres && !prevailing->statuteMiles &&
                          !prevailing->cavok && !prevailing->minimumMetres
                      ? readDirectionalVisibility(r.word())
                      : std::nullopt;
    if (lowest && lowest->first >= *prevailing->metres)
        lowest.reset();
    return takeWord(
        r, lowest,
        [&](const Lowest& lowest) {
            r.target->visibility->minimumMetres = lowest.first;
            r.target->visibility->minimumDirection = lowest.second;
        },
        [](const Lowest& lowest) {
            return GroupMeanings::directionalVisibility(lowest.first, lowest.second);
        });
}

// "+ TSRA" is read as "+TSRA".
qsizetype readPartedWeatherGroup(GroupReading& r) {
    const QStringView w = r.word();
    const bool lone = w == u"+" || w == u"-";
    const auto weather = lone ? readWeather(QString(w.toString() + r.word(1))) : std::nullopt;
    if (!weather)
        return 0;
    r.target->weather.append(*weather);
    r.groups.understood(r.joined(2), [&] { return GroupMeanings::weather(*weather); });
    return 2;
}

// "//" says the weather was not observed: it is no weather of the period.
qsizetype readWeatherGroup(GroupReading& r) {
    return takeWord(
        r, readWeather(r.word()),
        [&](const Weather& weather) {
            if (weather.statement != WeatherStatement::NotObserved)
                r.target->weather.append(weather);
        },
        GroupMeanings::weather);
}

// Recent weather is told, not kept.
qsizetype readRecentWeatherGroup(GroupReading& r) {
    return takeWord(
        r, readRecentWeather(r.word()), [](const Weather&) {}, GroupMeanings::recentWeather);
}

qsizetype readCloudGroup(GroupReading& r) {
    return takeWord(
        r, readCloud(r.word()), [&](const Cloud& cloud) { r.target->clouds.append(cloud); },
        GroupMeanings::cloud);
}

qsizetype readVerticalVisibilityGroup(GroupReading& r) {
    return takeWord(
        r, readVerticalVisibility(r.word()),
        [&](const VerticalVisibility& vv) { r.target->verticalVisibility = vv; },
        GroupMeanings::verticalVisibility);
}

// Observed only, not forecast.
qsizetype readRunwayVisualRangeGroup(GroupReading& r) {
    return takePlausible(
        r, r.observed() ? readRunwayVisualRange(r.word()) : std::nullopt,
        [](const RunwayVisualRange& range) {
            return !range.lowest || !range.highest || *range.highest >= *range.lowest;
        },
        [&](const RunwayVisualRange& range) { r.report.runwayVisualRanges.append(range); },
        GroupMeanings::runwayVisualRange);
}

// Observed only, not forecast.
qsizetype readRunwayStateGroup(GroupReading& r) {
    return takeWord(
        r, r.observed() ? readRunwayState(r.word()) : std::nullopt,
        [&](const RunwayState& state) { r.report.runwayStates.append(state); },
        GroupMeanings::runwayState);
}

// Observed only, not forecast, and the first only: a trailing "///" is no second temperature.
qsizetype readTemperatureGroup(GroupReading& r) {
    const bool first = !r.report.temperatureC && !r.report.dewpointC;
    return takeWord(
        r, r.observed() && first ? readTemperatureDewpoint(r.word()) : std::nullopt,
        [&](const TemperatureDewpoint& values) {
            r.report.temperatureC = values.temperature;
            r.report.dewpointC = values.dewpoint;
        },
        [](const TemperatureDewpoint& values) {
            return GroupMeanings::temperatures(values.temperature, values.dewpoint);
        });
}

// The first in each unit only; a station may give both.
qsizetype readAltimeterGroup(GroupReading& r) {
    auto altimeter = readAltimeter(r.word());
    if (altimeter && (altimeter->inches ? r.report.altimeterInHg : r.report.altimeterHpa))
        altimeter.reset();
    return takePlausible(
        r, altimeter, [](const Altimeter& altimeter) { return altimeter.plausible; },
        [&](const Altimeter& altimeter) {
            (altimeter.inches ? r.report.altimeterInHg : r.report.altimeterHpa) = altimeter.value;
        },
        [](const Altimeter& altimeter) {
            return GroupMeanings::altimeter(altimeter.inches, altimeter.value,
                                            altimeter.otherLetter);
        });
}

// A TAF's only.
qsizetype readForecastTemperatureGroup(GroupReading& r) {
    return takeWord(
        r, r.taf() ? readForecastTemperature(r.word()) : std::nullopt,
        [&](const ForecastTemperature& t) { r.report.forecastTemperatures.append(t); },
        GroupMeanings::forecastTemperature);
}

qsizetype readWindShearGroup(GroupReading& r) {
    return takeWord(
        r, readWindShear(r.word()), [&](const WindShear& shear) { r.target->windShear = shear; },
        GroupMeanings::windShear);
}

constexpr auto readers = std::to_array<GroupReader>({
    readForecastChange,
    readTrend,
    readModifierGroup,
    readWindGroup,
    readWindRangeGroup,
    readVisibilityGroup,
    readDirectionalVisibilityGroup,
    readPartedWeatherGroup,
    readWeatherGroup,
    readRecentWeatherGroup,
    readCloudGroup,
    readVerticalVisibilityGroup,
    readRunwayVisualRangeGroup,
    readRunwayStateGroup,
    readTemperatureGroup,
    readAltimeterGroup,
    readForecastTemperatureGroup,
    readWindShearGroup,
});

} // namespace

QStringView GroupReading::joined(qsizetype count) const {
    const QStringView first = words[0];
    const QStringView last = words[size_t(count - 1)];
    return QStringView(first.data(), last.data() + last.size() - first.data());
}

ForecastPeriod& GroupReading::startPeriod(PeriodKind kind) {
    QList<ForecastPeriod>& periods = taf() ? report.periods : report.trends;
    ForecastPeriod period;
    period.kind = kind;
    periods.append(period);
    target = &periods.back().conditions;
    return periods.back();
}

qsizetype readModifierGroup(GroupReading& r) {
    return takeWord(
        r, modifierOf(r.word()), [&](Modifier modifier) { r.report.modifiers.append(modifier); },
        GroupMeanings::modifier);
}

std::span<const GroupReader> groupReaders() {
    return readers;
}

} // namespace nimbrel::observations
