// SPDX-License-Identifier: MIT
#include "observations/ReportGroups.h"

#include "numbers/UnitFactors.h"
#include "observations/ReportCodes.h"
#include "observations/WeatherCodes.h"

#include <cmath>

namespace nimbrel::observations {
namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

std::optional<DayTime> dayTime(std::optional<int> day, int hour, int minute, bool endOfPeriod) {
    if (day && (*day < 1 || *day > 31))
        return std::nullopt;
    if (hour > (endOfPeriod ? 24 : 23) || minute > 59 || (hour == 24 && minute != 0))
        return std::nullopt;
    return DayTime{day, hour, minute};
}

// dddd: day and hour.
std::optional<Timestamp> dayHour(QStringView text, bool endOfPeriod) {
    if (text.size() != 4)
        return std::nullopt;
    const auto day = number(text.first(2));
    const auto hour = number(text.sliced(2));
    if (!day || !hour)
        return std::nullopt;
    return Timestamp{dayTime(day, *hour, 0, endOfPeriod)};
}

// A wind's speed or gust: two or three digits, or slashes where it was not measured. False for
// anything else.
bool readSpeed(QStringView digits, SpeedUnit unit, std::optional<int>& speed,
               std::optional<double>& knots) {
    if (digits.size() < 2 || digits.size() > 3)
        return false;
    if (allSlashes(digits))
        return true;
    speed = number(digits);
    if (speed)
        knots = roundedTo(knotsFrom(*speed, unit), 1);
    return speed.has_value();
}

// The visibility group in metres: 0000 means below 50 m, 9999 10 km or more.
Visibility metresVisibility(int metres) {
    Visibility visibility;
    visibility.metres = metres;
    if (metres == 0) {
        visibility.metres = 50;
        visibility.bound = Bound::Less;
    } else if (metres == 9999) {
        visibility.metres = 10000;
        visibility.bound = Bound::More;
    }
    return visibility;
}

// 10, 3/4, 1 3/4 (a blank between the whole miles and the fraction).
std::optional<double> statuteMiles(QStringView text) {
    const qsizetype blank = text.indexOf(u' ');
    if (blank >= 0) {
        const auto whole = number(text.first(blank));
        const auto fraction = statuteMiles(text.sliced(blank + 1));
        if (!whole || !fraction || *fraction >= 1)
            return std::nullopt;
        return *whole + *fraction;
    }
    const qsizetype slash = text.indexOf(u'/');
    if (slash < 0) {
        const auto whole = number(text);
        return whole ? std::optional<double>(*whole) : std::nullopt;
    }
    const auto numerator = number(text.first(slash));
    const auto denominator = number(text.sliced(slash + 1));
    if (!numerator || !denominator || *denominator == 0)
        return std::nullopt;
    return double(*numerator) / *denominator;
}

std::optional<Bound> boundOf(QChar c) {
    if (c == u'M')
        return Bound::Less;
    if (c == u'P')
        return Bound::More;
    return std::nullopt;
}

// A signed temperature of whole degrees: 05, M05.
std::optional<double> wholeDegrees(QStringView text) {
    const bool minus = text.startsWith(u'M');
    const QStringView digits = minus ? text.sliced(1) : text;
    const auto value = digits.size() == 2 ? number(digits) : std::nullopt;
    if (!value)
        return std::nullopt;
    return minus ? -double(*value) : double(*value);
}

} // namespace

// The number written by all of `digits`, which are ASCII digits only; none otherwise.
std::optional<int> number(QStringView digits) {
    if (digits.isEmpty() || digits.size() > 6)
        return std::nullopt;
    int value = 0;
    for (QChar c : digits) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

bool allSlashes(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c == u'/'; });
}

std::optional<ReportKind> readReportKind(QStringView word) {
    if (word == u"METAR")
        return ReportKind::Metar;
    if (word == u"SPECI")
        return ReportKind::Speci;
    if (word == u"TAF")
        return ReportKind::Taf;
    return std::nullopt;
}

// A day of the month, an hour and a minute that can be; an hour 24 only where `endOfPeriod`.
std::optional<Timestamp> readReportTime(QStringView group) {
    if (group.size() != 7 || !group.endsWith(u'Z'))
        return std::nullopt;
    const auto day = number(group.first(2));
    const auto hour = number(group.sliced(2, 2));
    const auto minute = number(group.sliced(4, 2));
    if (!day || !hour || !minute)
        return std::nullopt;
    return Timestamp{dayTime(day, *hour, *minute, false)};
}

std::optional<Timestamp> readZuluTime(QStringView group) {
    if (group.size() == 7)
        return readReportTime(group);
    const QStringView digits = group.chopped(std::min<qsizetype>(1, group.size()));
    if (!group.endsWith(u'Z') || (digits.size() != 2 && digits.size() != 4) || !number(digits))
        return std::nullopt;
    const int minute = digits.size() == 4 ? *number(digits.sliced(2)) : 0;
    return Timestamp{dayTime(std::nullopt, *number(digits.first(2)), minute, false)};
}

std::optional<std::pair<Timestamp, Timestamp>> readValidity(QStringView group, bool oldForm) {
    if (oldForm) {
        if (group.size() != 6 || !number(group))
            return std::nullopt;
        const int from = *number(group.sliced(2, 2));
        const int to = *number(group.sliced(4));
        return std::pair{Timestamp{dayTime(number(group.first(2)), from, 0, false)},
                         Timestamp{dayTime(std::nullopt, to, 0, true)}};
    }
    if (group.size() != 9 || group[4] != u'/')
        return std::nullopt;
    // Some offices begin a period at 24 too (TEMPO 0924/1018): the same instant as 1000.
    const auto from = dayHour(group.first(4), true);
    const auto to = dayHour(group.sliced(5), true);
    if (!from || !to)
        return std::nullopt;
    return std::pair{*from, *to};
}

std::optional<std::pair<Timestamp, Timestamp>> readHours(QStringView group) {
    if (group.size() != 4 || !number(group))
        return std::nullopt;
    const auto from = dayTime(std::nullopt, *number(group.first(2)), 0, false);
    const auto to = dayTime(std::nullopt, *number(group.sliced(2)), 0, true);
    // Hours that cannot be are a visibility in metres: PROB30 4000 TSRA.
    if (!from || !to)
        return std::nullopt;
    return std::pair{Timestamp{from}, Timestamp{to}};
}

std::optional<std::pair<Timestamp, Timestamp>> readClockPeriod(QStringView group) {
    if (group.size() != 9 || group[4] != u'/' || !number(group.first(4)) ||
        !number(group.sliced(5)))
        return std::nullopt;
    const auto clock = [](QStringView hhmm, bool end) {
        return Timestamp{
            dayTime(std::nullopt, *number(hhmm.first(2)), *number(hhmm.sliced(2)), end)};
    };
    return std::pair{clock(group.first(4), false), clock(group.sliced(5), true)};
}

std::optional<Timestamp> readPrefixedTime(QStringView group, QStringView prefix) {
    if (!group.startsWith(prefix))
        return std::nullopt;
    const QStringView digits = group.sliced(prefix.size());
    const bool withDay = digits.size() == 6;
    if ((!withDay && digits.size() != 4) || !number(digits))
        return std::nullopt;
    const std::optional<int> day = withDay ? number(digits.first(2)) : std::nullopt;
    const QStringView clock = withDay ? digits.sliced(2) : digits;
    return Timestamp{dayTime(day, *number(clock.first(2)), *number(clock.sliced(2)), true)};
}

std::optional<Wind> readWind(QStringView group) {
    std::optional<SpeedUnit> unit;
    for (SpeedUnit candidate :
         {SpeedUnit::Knots, SpeedUnit::MetresPerSecond, SpeedUnit::KilometresPerHour})
        if (group.endsWith(code(candidate)))
            unit = candidate;
    if (!unit || group.size() < 5 + code(*unit).size())
        return std::nullopt;
    Wind wind;
    wind.unit = *unit;
    const QStringView direction = group.first(3);
    QStringView rest = group.sliced(3).chopped(code(*unit).size());
    if (direction == u"VRB") {
        wind.variable = true;
    } else if (!allSlashes(direction)) {
        const auto degrees = number(direction);
        if (!degrees)
            return std::nullopt;
        if (*degrees <= 360)
            wind.direction = *degrees;
    }
    const qsizetype g = rest.indexOf(u'G');
    if (!readSpeed(g < 0 ? rest : rest.first(g), *unit, wind.speed, wind.speedKt) ||
        (g >= 0 && !readSpeed(rest.sliced(g + 1), *unit, wind.gust, wind.gustKt)))
        return std::nullopt;
    return wind;
}

std::optional<std::pair<int, int>> readWindRange(QStringView group) {
    if (group.size() != 7 || group[3] != u'V')
        return std::nullopt;
    const auto from = number(group.first(3));
    const auto to = number(group.sliced(4));
    if (!from || !to || *from > 360 || *to > 360)
        return std::nullopt;
    return std::pair{*from, *to};
}

std::optional<Visibility> readVisibility(QStringView group) {
    if (group == u"CAVOK") {
        Visibility visibility = metresVisibility(9999);
        visibility.cavok = true;
        return visibility;
    }
    if (group == u"////")
        return Visibility{};
    // M0400: below what an automatic station's sensor measures.
    if (group.size() == 5 && boundOf(group.front()) && number(group.sliced(1))) {
        Visibility visibility = metresVisibility(*number(group.sliced(1)));
        visibility.bound = boundOf(group.front());
        return visibility;
    }
    if (group.size() >= 4 && number(group.first(4))) {
        const QStringView suffix = group.sliced(4);
        if (!suffix.isEmpty() && suffix != u"NDV")
            return std::nullopt;
        Visibility visibility = metresVisibility(*number(group.first(4)));
        visibility.noDirectionalVariation = !suffix.isEmpty();
        return visibility;
    }
    if (!group.endsWith(u"SM") || group.size() < 3)
        return std::nullopt;
    QStringView miles = group.chopped(2);
    const std::optional<Bound> bound = boundOf(miles.front());
    if (bound)
        miles = miles.sliced(1);
    Visibility visibility;
    visibility.bound = bound;
    if (allSlashes(miles))
        return visibility;
    visibility.statuteMiles = statuteMiles(miles);
    if (!visibility.statuteMiles)
        return std::nullopt;
    visibility.metres = std::round(metresFromStatuteMiles(*visibility.statuteMiles));
    return visibility;
}

std::optional<std::pair<int, std::optional<CompassPoint>>>
readDirectionalVisibility(QStringView group) {
    const auto direction = group.size() < 5 ? std::nullopt : compassPointOf(group.sliced(4));
    if ((group.size() != 4 && !direction) || group.size() < 4 || !number(group.first(4)))
        return std::nullopt;
    return std::pair{*number(group.first(4)), direction};
}

bool isWholeMiles(QStringView group) {
    return group.size() <= 2 && number(group).has_value();
}

std::optional<RunwayVisualRange> readRunwayVisualRange(QStringView group) {
    const qsizetype slash = group.indexOf(u'/');
    if (!group.startsWith(u'R') || slash < 3 || slash > 4 || !number(group.sliced(1, 2)))
        return std::nullopt;
    RunwayVisualRange range;
    range.runway = group.sliced(1, slash - 1).toString();
    if (slash == 4 && !QStringView(u"LCR").contains(range.runway.back()))
        return std::nullopt;
    QStringView value = group.sliced(slash + 1);
    range.text = value.toString();
    if (allSlashes(value))
        return range;
    // The tendency ends the group, before or after the unit, sometimes after a slash; a slash
    // alone at the end is a tendency not reported (R35/2800V4000FT/).
    range.tendency = value.isEmpty() ? std::nullopt : rangeTendencyOf(value.last(1));
    if (range.tendency)
        value.chop(1);
    if (value.endsWith(u'/'))
        value.chop(1);
    if (value.endsWith(u"FT")) {
        range.unit = DistanceUnit::Feet;
        value.chop(2);
    }
    const QList<QStringView> parts = value.split(u'V');
    if (parts.size() > 2)
        return std::nullopt;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QStringView part = parts[i];
        const std::optional<Bound> bound = part.isEmpty() ? std::nullopt : boundOf(part.front());
        if (bound)
            part = part.sliced(1);
        const auto metres = part.size() == 4 ? number(part) : std::nullopt;
        if (!metres)
            return std::nullopt;
        (i == 0 ? range.lowest : range.highest) = *metres;
        (i == 0 ? range.lowestBound : range.highestBound) = bound;
    }
    if (!range.highest) {
        range.highest = range.lowest;
        range.highestBound = range.lowestBound;
    }
    return range;
}

std::optional<Weather> readWeather(QStringView group) {
    Weather weather;
    if (group == u"NSW" || group == u"//") {
        weather.statement = group == u"NSW" ? WeatherStatement::NoSignificantWeather
                                            : WeatherStatement::NotObserved;
        return weather;
    }
    QStringView rest = group;
    if (rest.startsWith(u'-') || rest.startsWith(u'+')) {
        weather.intensity = rest.front() == u'-' ? Intensity::Light : Intensity::Heavy;
        rest = rest.sliced(1);
    }
    weather.vicinity = rest.startsWith(u"VC");
    if (weather.vicinity)
        rest = rest.sliced(2);
    if (rest.isEmpty() || rest.size() % 2 != 0)
        return std::nullopt;
    for (qsizetype i = 0; i < rest.size(); i += 2) {
        const QStringView code = rest.sliced(i, 2);
        if (const auto descriptor = weather.phenomena.isEmpty() ? descriptorOf(code) : std::nullopt)
            weather.descriptors.append(*descriptor);
        else if (const auto phenomenon = phenomenonOf(code))
            weather.phenomena.append(*phenomenon);
        else
            return std::nullopt;
    }
    // A descriptor stands alone only as a thunderstorm, or as showers in the vicinity (VCSH,
    // VCTSSH).
    const auto standsAlone = [&](WeatherDescriptor d) {
        return d == WeatherDescriptor::Thunderstorm ||
               (weather.vicinity && d == WeatherDescriptor::Showers);
    };
    if (weather.phenomena.isEmpty() &&
        (weather.descriptors.size() > 2 ||
         !std::all_of(weather.descriptors.begin(), weather.descriptors.end(), standsAlone) ||
         (weather.descriptors.size() == 2 && !weather.vicinity)))
        return std::nullopt;
    return weather;
}

std::optional<Weather> readRecentWeather(QStringView group) {
    if (group.size() <= 2 || !group.startsWith(u"RE"))
        return std::nullopt;
    const auto weather = readWeather(group.sliced(2));
    // RE//: the recent weather was not observed.
    if (!weather || weather->statement == WeatherStatement::NoSignificantWeather ||
        weather->intensity != Intensity::Moderate)
        return std::nullopt;
    return weather;
}

std::optional<Cloud> readCloud(QStringView group) {
    const std::optional<CloudCover> cover =
        cloudCoverOf(group.first(std::min<qsizetype>(3, group.size())));
    // SKC, CLR, NSC and NCD stand alone; a layer has its amount, height and perhaps its type.
    if (cover && !isLayer(*cover))
        return group.size() == 3 ? std::optional(Cloud{cover, std::nullopt, std::nullopt})
                                 : std::nullopt;
    // ///CB: an automatic station saw the type only.
    if (group.size() > 3 && allSlashes(group.first(3)) && cloudTypeOf(group.sliced(3)))
        return Cloud{std::nullopt, std::nullopt, cloudTypeOf(group.sliced(3))};
    if (group.size() < 6)
        return std::nullopt;
    const QStringView height = group.sliced(3, 3);
    const QStringView type = group.sliced(6);
    if (!cover && !allSlashes(group.first(3)))
        return std::nullopt;
    if (!allSlashes(height) && !number(height))
        return std::nullopt;
    Cloud cloud{cover, std::nullopt, type.isEmpty() ? std::nullopt : cloudTypeOf(type)};
    if (!type.isEmpty() && !cloud.type && !allSlashes(type))
        return std::nullopt;
    if (const auto hundreds = number(height))
        cloud.heightFt = *hundreds * 100;
    return cloud;
}

std::optional<VerticalVisibility> readVerticalVisibility(QStringView group) {
    const bool typeNotObserved = group.size() == 8 && group.endsWith(u"///");
    if ((group.size() != 5 && !typeNotObserved) || !group.startsWith(u"VV"))
        return std::nullopt;
    const QStringView height = group.sliced(2, 3);
    if (allSlashes(height))
        return VerticalVisibility{std::nullopt, typeNotObserved};
    const auto hundreds = number(height);
    if (!hundreds)
        return std::nullopt;
    return VerticalVisibility{*hundreds * 100, typeNotObserved};
}

std::optional<TemperatureDewpoint> readTemperatureDewpoint(QStringView group) {
    const qsizetype slash = group.indexOf(u'/');
    if (allSlashes(group) && group.size() >= 3 && group.size() <= 5)
        return TemperatureDewpoint{};
    if (slash < 2 || slash > 3)
        return std::nullopt;
    const QStringView temperature = group.first(slash);
    const QStringView dewpoint = group.sliced(slash + 1);
    TemperatureDewpoint values;
    if (!allSlashes(temperature)) {
        values.temperature = wholeDegrees(temperature);
        if (!values.temperature)
            return std::nullopt;
    }
    if (!dewpoint.isEmpty() && !allSlashes(dewpoint)) {
        values.dewpoint = wholeDegrees(dewpoint);
        if (!values.dewpoint)
            return std::nullopt;
    }
    return values;
}

std::optional<Altimeter> readAltimeter(QStringView group) {
    // QNH2960INS: the altimeter in inches, as some stations add it after their Q group.
    QString written;
    if (group.size() == 10 && group.startsWith(u"QNH") && group.endsWith(u"INS")) {
        written = u'A' + group.sliced(3, 4).toString();
        group = written;
    }
    if (group.size() != 5 || (group[0] != u'A' && group[0] != u'Q'))
        return std::nullopt;
    Altimeter altimeter;
    altimeter.inches = group[0] == u'A';
    const QStringView digits = group.sliced(1);
    if (allSlashes(digits))
        return altimeter;
    const auto value = number(digits);
    if (!value)
        return std::nullopt;
    const bool inches = *value >= 2500 && *value <= 3300;
    const bool hectopascals = *value >= 850 && *value <= 1090;
    altimeter.plausible = inches || hectopascals;
    if (!altimeter.plausible)
        return altimeter;
    altimeter.otherLetter = altimeter.inches != inches;
    altimeter.inches = inches;
    altimeter.value = inches ? *value / 100.0 : double(*value);
    return altimeter;
}

std::optional<ForecastTemperature> readForecastTemperature(QStringView group) {
    const qsizetype slash = group.indexOf(u'/');
    if (group.size() < 8 || (!group.startsWith(u"TX") && !group.startsWith(u"TN")) || slash < 0 ||
        !group.endsWith(u'Z'))
        return std::nullopt;
    const auto celsius = wholeDegrees(group.sliced(2, slash - 2));
    const QStringView time = group.sliced(slash + 1).chopped(1);
    // The older TX25/18Z gives the hour alone.
    const auto at = time.size() == 2 && number(time)
                        ? std::optional(Timestamp{dayTime(std::nullopt, *number(time), 0, true)})
                        : dayHour(time, true);
    if (!celsius || !at)
        return std::nullopt;
    return ForecastTemperature{group[1] == u'X', *celsius, at->time};
}

std::optional<WindShear> readWindShear(QStringView group) {
    if (group.size() < 10 || !group.startsWith(u"WS") || group[5] != u'/')
        return std::nullopt;
    const auto hundreds = number(group.sliced(2, 3));
    const auto wind = readWind(group.sliced(6));
    if (!hundreds || !wind)
        return std::nullopt;
    return WindShear{*hundreds * 100, *wind};
}

double roundedTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

double hectopascalsFromInches(double inches) {
    return roundedTo(inches * numbers::hectopascalsPerInchOfMercury, 1);
}

double inchesFromHectopascals(double hectopascals) {
    return roundedTo(hectopascals / numbers::hectopascalsPerInchOfMercury, 2);
}

double knotsFrom(double speed, SpeedUnit unit) {
    switch (unit) {
    case SpeedUnit::MetresPerSecond:
        return speed * numbers::secondsPerHour / numbers::metresPerNauticalMile;
    case SpeedUnit::KilometresPerHour:
        return speed / (numbers::metresPerNauticalMile / numbers::metresPerKilometre);
    case SpeedUnit::Knots:
        break;
    }
    return speed;
}

double metresFromStatuteMiles(double miles) {
    return miles * numbers::metresPerStatuteMile;
}

} // namespace nimbrel::observations
