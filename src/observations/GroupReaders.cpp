// SPDX-License-Identifier: MIT
#include "observations/GroupReaders.h"

#include "observations/GroupMeanings.h"
#include "observations/RegionalGroups.h"
#include "observations/RemarkPhrases.h"
#include "observations/ReportCodes.h"
#include "observations/ReportGroups.h"
#include "observations/RunwayStates.h"

#include <array>

namespace nimbrel::observations {
namespace {

// PROB30 or PROB40: its probability, none for another word.
std::optional<int> probabilityOf(QStringView w) {
    if (w.size() == 6 && w.startsWith(u"PROB") && (w.endsWith(u"30") || w.endsWith(u"40")))
        return w.sliced(4).toInt();
    return std::nullopt;
}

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
    const std::optional<int> probability = probabilityOf(w);
    qsizetype count = probability ? 1 : 0;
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

// Within a trend, a TL or AT time of its own: the trend's, unless it has one.
qsizetype readLoneTrendTime(GroupReading& r) {
    if (r.observed() || r.taf() || r.report.trends.isEmpty() ||
        (!r.word().startsWith(u"TL") && !r.word().startsWith(u"AT")))
        return 0;
    ForecastPeriod& trend = r.report.trends.back();
    ForecastPeriod times = trend;
    bool timesRead = true;
    if (!readTrendTime(r.word(), times, timesRead) || (trend.to && times.to != trend.to) ||
        (trend.at && times.at != trend.at))
        return 0;
    trend.to = times.to;
    trend.at = times.at;
    return recordChange(r, 1, trend, timesRead);
}

// In a METAR, NOSIG, BECMG, TEMPO and INTER (PROB30 or PROB40 before TEMPO or INTER) with the
// FM, TL and AT times or the hhmm/hhmm period after them, and an FM, TL or AT time alone (as
// BECMG TL1300 without the BECMG): every group after one belongs to the trend.
qsizetype readTrend(GroupReading& r) {
    if (r.taf())
        return 0;
    const std::optional<int> probability = probabilityOf(r.word());
    const qsizetype first = probability ? 1 : 0;
    auto kind = periodKindOf(r.word(first));
    if (probability && kind != PeriodKind::Temporary && kind != PeriodKind::Intermittent)
        return 0;
    qsizetype count = first + 1;
    if (!kind && r.word().startsWith(u"FM")) {
        kind = PeriodKind::From;
        count = 0;
    } else if (!kind && r.observed() &&
               (r.word().startsWith(u"TL") || r.word().startsWith(u"AT"))) {
        kind = PeriodKind::Becoming;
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
    if (const auto clock = count == first + 1 ? readClockPeriod(r.word(count)) : std::nullopt) {
        period.from = clock->first.time;
        period.to = clock->second.time;
        timesRead = period.from && period.to;
        ++count;
    }
    if (count == 0)
        return 0;
    ForecastPeriod& started = r.startPeriod(*kind);
    started.probability = probability;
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

// A TAF's QNH…INS, the lowest altimeter setting of each period, the first of it only; the
// base forecast's is the report's too.
qsizetype readForecastAltimeterGroup(GroupReading& r) {
    auto altimeter = r.taf() ? readAltimeter(r.word()) : std::nullopt;
    if (!altimeter || !altimeter->inches || !altimeter->value || !r.word().startsWith(u"QNH") ||
        r.target->lowestAltimeterInHg)
        return 0;
    return takePlausible(
        r, altimeter, [](const Altimeter& altimeter) { return altimeter.plausible; },
        [&](const Altimeter& altimeter) {
            r.target->lowestAltimeterInHg = altimeter.value;
            if (r.target == &r.report.periods.front().conditions)
                r.report.altimeterInHg = altimeter.value;
        },
        [](const Altimeter& altimeter) {
            return GroupMeanings::lowestAltimeter(*altimeter.value);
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

// The first of each period, and a second as the one expected next.
qsizetype readColourGroup(GroupReading& r) {
    const auto colour = r.target->nextColour ? std::nullopt : readColour(r.word());
    if (colour && r.target->colour)
        return takeWord(
            r, colour, [&](const Colour& next) { r.target->nextColour = next; },
            GroupMeanings::nextColour);
    return takeWord(
        r, colour, [&](const Colour& first) { r.target->colour = first; }, GroupMeanings::colour);
}

// Observed only, the first.
qsizetype readSeaGroup(GroupReading& r) {
    return takeWord(
        r, r.observed() && !r.report.sea ? readSeaSurface(r.word()) : std::nullopt,
        [&](const SeaSurface& sea) { r.report.sea = sea; }, GroupMeanings::seaSurface);
}

// A TAF's only.
qsizetype readHazardGroup(GroupReading& r) {
    return takeWord(
        r, r.taf() ? readHazardLayer(r.word()) : std::nullopt,
        [&](const HazardLayer& layer) { r.target->hazards.append(layer); },
        GroupMeanings::hazardLayer);
}

// 27L of R27L or RWY27L: two digits and perhaps L, C or R.
QStringView runwayOf(QStringView word) {
    const QStringView runway = word.startsWith(u"RWY") ? word.sliced(3)
                               : word.startsWith(u'R') ? word.sliced(1)
                                                       : QStringView();
    const bool side = runway.size() == 3 && QStringView(u"LCR").contains(runway[2]);
    if ((runway.size() != 2 && !side) || !number(runway.first(2)))
        return {};
    return runway;
}

// WS R27L, WS RWY27L, WS ALL RWY, WS TKOF RWY27, WS LDG RWY27: wind shear observed on a runway.
qsizetype readRunwayWindShearGroup(GroupReading& r) {
    if (!r.observed() || r.word() != u"WS")
        return 0;
    const qsizetype path = r.word(1) == u"TKOF" || r.word(1) == u"LDG" ? 1 : 0;
    const bool all = r.word(1 + path) == u"ALL" && r.word(2 + path) == u"RWY";
    const QStringView runway = all ? QStringView(u"ALL") : runwayOf(r.word(1 + path));
    if (runway.isEmpty())
        return 0;
    const qsizetype count = 2 + path + (all ? 1 : 0);
    r.report.windShearRunways.append(runway.toString());
    r.groups.understood(r.joined(count),
                        [&] { return GroupMeanings::runwayWindShear(runway.toString()); });
    return count;
}

// The note a TAF ends with and the words it takes, up to the remarks; none for other words.
std::optional<std::pair<ForecastNote, qsizetype>> forecastNoteAt(const GroupReading& r) {
    qsizetype end = 0;
    while (end < qsizetype(r.words.size()) && r.words[size_t(end)] != u"RMK")
        ++end;
    const QStringView second = r.word(1);
    if (r.word() == u"AMD" && second == u"NOT" && r.word(2) == u"SKED")
        return std::pair{ForecastNote::NotScheduled, end};
    if (r.word() == u"AMD" && second == u"LTD" && r.word(2) == u"TO")
        return std::pair{ForecastNote::Limited, end};
    if (r.word() == u"AMD" && second.size() == 4 && number(second))
        return std::pair{ForecastNote::AmendedAt, qsizetype(2)};
    if (r.word() == u"LAST" && second == u"NO" && r.word(2).startsWith(u"AMD"))
        return std::pair{ForecastNote::LastAmendment, end};
    if (const auto next = readNextForecast(r.words))
        return std::pair{ForecastNote::NextForecast, next->words};
    return std::nullopt;
}

// A TAF's only.
qsizetype readForecastNoteGroup(GroupReading& r) {
    const auto note = r.taf() ? forecastNoteAt(r) : std::nullopt;
    if (!note)
        return 0;
    std::optional<DayTime> at;
    if (note->first == ForecastNote::AmendedAt)
        at = readPrefixedTime(r.word(1), u"")->time;
    if (note->first == ForecastNote::NextForecast) {
        at = readNextForecast(r.words)->value;
        r.report.nextForecast = at;
    }
    r.groups.understood(r.joined(note->second),
                        [&] { return GroupMeanings::forecastNote(note->first, at); });
    return note->second;
}

constexpr auto readers = std::to_array<GroupReader>({
    readForecastNoteGroup,
    readForecastChange,
    readTrend,
    readLoneTrendTime,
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
    readForecastAltimeterGroup,
    readAltimeterGroup,
    readForecastTemperatureGroup,
    readWindShearGroup,
    readRunwayWindShearGroup,
    readColourGroup,
    readSeaGroup,
    readHazardGroup,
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
