// SPDX-License-Identifier: MIT
#include "observations/GroupMeanings.h"

#include "observations/ReportCodes.h"
#include "observations/WeatherCodes.h"

#include <QLocale>
#include <array>

namespace nimbrel::observations {
namespace {

// A reported number as it was reported: no digits that were not there, none that were dropped.
QString number(double value, int decimals = 0) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

QString clock(const DayTime& time) {
    return QStringLiteral("%1:%2")
        .arg(time.hour, 2, 10, QLatin1Char('0'))
        .arg(time.minute, 2, 10, QLatin1Char('0'));
}

QString speedText(int speed, SpeedUnit unit) {
    switch (unit) {
    case SpeedUnit::MetresPerSecond:
        return GroupMeanings::tr("%1 m/s").arg(speed);
    case SpeedUnit::KilometresPerHour:
        return GroupMeanings::tr("%1 km/h").arg(speed);
    case SpeedUnit::Knots:
        break;
    }
    return GroupMeanings::tr("%1 kt").arg(speed);
}

QString bounded(const std::optional<Bound>& bound, const QString& text) {
    if (!bound)
        return text;
    return *bound == Bound::Less ? GroupMeanings::tr("less than %1").arg(text)
                                 : GroupMeanings::tr("more than %1").arg(text);
}

QString milesText(double miles) {
    const int whole = int(miles);
    const double fraction = miles - whole;
    if (fraction == 0)
        return whole == 1 ? GroupMeanings::tr("1 statute mile")
                          : GroupMeanings::tr("%1 statute miles").arg(whole);
    // Fractions are written as reported: in sixteenths at the finest.
    int sixteenths = int(std::lround(fraction * 16));
    int denominator = 16;
    while (sixteenths % 2 == 0 && denominator > 2) {
        sixteenths /= 2;
        denominator /= 2;
    }
    const QString part = QStringLiteral("%1/%2").arg(sixteenths).arg(denominator);
    return whole ? GroupMeanings::tr("%1 %2 statute miles").arg(whole).arg(part)
                 : GroupMeanings::tr("%1 statute mile").arg(part);
}

QString metresText(double metres) {
    if (metres >= 5000 && std::fmod(metres, 1000) == 0)
        return GroupMeanings::tr("%1 km").arg(number(metres / 1000));
    return GroupMeanings::tr("%1 m").arg(number(metres));
}

QString dayClock(const std::optional<DayTime>& time) {
    if (!time)
        return GroupMeanings::tr("(a time that cannot be)");
    if (!time->day)
        return GroupMeanings::tr("%1 UTC").arg(clock(*time));
    return GroupMeanings::tr("day %1, %2 UTC").arg(*time->day).arg(clock(*time));
}

QString coverText(const std::optional<CloudCover>& cover) {
    if (!cover)
        return GroupMeanings::tr("cloud amount not observed");
    switch (*cover) {
    case CloudCover::Few:
        return GroupMeanings::tr("few clouds (1 to 2 oktas)");
    case CloudCover::Scattered:
        return GroupMeanings::tr("scattered clouds (3 to 4 oktas)");
    case CloudCover::Broken:
        return GroupMeanings::tr("broken clouds (5 to 7 oktas)");
    case CloudCover::Overcast:
        return GroupMeanings::tr("overcast (8 oktas)");
    case CloudCover::SkyClear:
        return GroupMeanings::tr("sky clear");
    case CloudCover::Clear:
        return GroupMeanings::tr("no clouds below 12000 ft (automatic station)");
    case CloudCover::NoSignificantCloud:
        return GroupMeanings::tr("no significant cloud");
    case CloudCover::NoCloudDetected:
        break;
    }
    return GroupMeanings::tr("no cloud detected (automatic station)");
}

QString celsius(double value, int decimals = 0) {
    return GroupMeanings::tr("%1 °C").arg(number(value, decimals));
}

} // namespace

QString GroupMeanings::kindName(ReportKind kind) {
    switch (kind) {
    case ReportKind::Metar:
        return QStringLiteral("METAR");
    case ReportKind::Speci:
        return QStringLiteral("SPECI");
    case ReportKind::Taf:
        break;
    }
    return QStringLiteral("TAF");
}

QString GroupMeanings::kind(ReportKind kind) {
    switch (kind) {
    case ReportKind::Metar:
        return tr("routine weather report (METAR)");
    case ReportKind::Speci:
        return tr("special weather report (SPECI)");
    case ReportKind::Taf:
        break;
    }
    return tr("terminal aerodrome forecast (TAF)");
}

QString GroupMeanings::modifier(Modifier modifier) {
    switch (modifier) {
    case Modifier::Automatic:
        return tr("made by an automatic station");
    case Modifier::Corrected:
        return tr("corrected report");
    case Modifier::Amended:
        return tr("amended forecast");
    case Modifier::Missing:
        return tr("no report (missing)");
    case Modifier::Cancelled:
        return tr("forecast cancelled");
    case Modifier::Delayed:
        break;
    }
    return tr("not in the routine schedule");
}

QString GroupMeanings::station(const QString& station, const QString& name) {
    return name.isEmpty() ? tr("station %1").arg(station) : tr("station %1, %2").arg(station, name);
}

QString GroupMeanings::time(const DayTime& time, bool issue) {
    return (issue ? tr("issued %1") : tr("observed %1")).arg(dayClock(time));
}

QString GroupMeanings::validity(const std::optional<DayTime>& from,
                                const std::optional<DayTime>& to) {
    return tr("valid from %1 to %2").arg(dayClock(from), dayClock(to));
}

QString GroupMeanings::period(const ForecastPeriod& period) {
    const bool from = period.kind == PeriodKind::From;
    QString text;
    if (period.kind == PeriodKind::NoSignificantChange)
        return tr("no significant change expected in the next two hours");
    if (from)
        text = tr("from %1 on, conditions change to").arg(dayClock(period.from));
    else if (period.kind == PeriodKind::Becoming)
        text = tr("becoming");
    else if (period.kind == PeriodKind::Temporary)
        text = tr("temporarily");
    else if (period.kind == PeriodKind::Intermittent)
        text = tr("intermittently, for less than 30 minutes each time");
    else
        text = tr("possibly");
    if (period.probability)
        text = tr("%1 (probability %2 %)").arg(text).arg(*period.probability);
    if (!from && period.from && period.to)
        text = tr("%1, from %2 to %3").arg(text, dayClock(period.from), dayClock(period.to));
    else if (!from && period.from)
        text = tr("%1, from %2").arg(text, dayClock(period.from));
    if (!from && !period.from && period.to)
        text = tr("%1, until %2").arg(text, dayClock(period.to));
    if (period.at)
        text = tr("%1, at %2").arg(text, dayClock(period.at));
    return text;
}

QString GroupMeanings::wind(const Wind& wind) {
    if (wind.speed && *wind.speed == 0 && !wind.gust)
        return tr("calm");
    QString from;
    if (wind.variable)
        from = tr("wind variable in direction");
    else if (wind.direction)
        from = tr("wind from %1°").arg(*wind.direction, 3, 10, QLatin1Char('0'));
    else
        from = tr("wind from a direction not reported");
    QString text = wind.speed ? tr("%1 at %2").arg(from, speedText(*wind.speed, wind.unit))
                              : tr("%1, speed not reported").arg(from);
    if (wind.gust)
        text = tr("%1, gusts %2").arg(text, speedText(*wind.gust, wind.unit));
    return text;
}

QString GroupMeanings::windRange(int from, int to) {
    return tr("wind direction varying between %1° and %2°")
        .arg(from, 3, 10, QLatin1Char('0'))
        .arg(to, 3, 10, QLatin1Char('0'));
}

QString GroupMeanings::visibility(const Visibility& visibility) {
    if (visibility.cavok)
        return tr("ceiling and visibility OK: visibility 10 km or more, no cloud below 5000 ft, "
                  "no cumulonimbus, no significant weather");
    if (!visibility.metres)
        return tr("visibility not reported");
    QString text;
    if (visibility.statuteMiles)
        text = tr("%1 (%2)").arg(bounded(visibility.bound, milesText(*visibility.statuteMiles)),
                                 metresText(*visibility.metres));
    else if (visibility.bound == Bound::More)
        text = tr("%1 or more").arg(metresText(*visibility.metres));
    else
        text = bounded(visibility.bound, metresText(*visibility.metres));
    text = tr("visibility %1").arg(text);
    if (visibility.noDirectionalVariation)
        return tr("%1, no directional variation reported").arg(text);
    return text;
}

QString GroupMeanings::directionalVisibility(int metres, std::optional<CompassPoint> direction) {
    if (!direction)
        return tr("lowest visibility %1").arg(metresText(metres));
    return tr("lowest visibility %1, toward %2").arg(metresText(metres), code(*direction));
}

QString GroupMeanings::runwayState(const RunwayState& state) {
    static constexpr const char* deposits[] = {
        QT_TRANSLATE_NOOP("GroupMeanings", "clear and dry"),
        QT_TRANSLATE_NOOP("GroupMeanings", "damp"),
        QT_TRANSLATE_NOOP("GroupMeanings", "wet or water patches"),
        QT_TRANSLATE_NOOP("GroupMeanings", "rime or frost"),
        QT_TRANSLATE_NOOP("GroupMeanings", "dry snow"),
        QT_TRANSLATE_NOOP("GroupMeanings", "wet snow"),
        QT_TRANSLATE_NOOP("GroupMeanings", "slush"),
        QT_TRANSLATE_NOOP("GroupMeanings", "ice"),
        QT_TRANSLATE_NOOP("GroupMeanings", "compacted or rolled snow"),
        QT_TRANSLATE_NOOP("GroupMeanings", "frozen ruts or ridges")};
    static constexpr const char* brakings[] = {
        QT_TRANSLATE_NOOP("GroupMeanings", "braking action poor"),
        QT_TRANSLATE_NOOP("GroupMeanings", "braking action medium to poor"),
        QT_TRANSLATE_NOOP("GroupMeanings", "braking action medium"),
        QT_TRANSLATE_NOOP("GroupMeanings", "braking action medium to good"),
        QT_TRANSLATE_NOOP("GroupMeanings", "braking action good")};
    QStringList parts;
    if (state.cleared)
        parts << tr("contamination ceased");
    if (state.deposit)
        parts << tr(deposits[size_t(*state.deposit)]);
    if (state.extentPct)
        parts << tr("up to %1 % of it covered").arg(*state.extentPct);
    if (state.depthMm)
        parts << (*state.depthMm == 0 ? tr("less than 1 mm deep")
                                      : tr("%1 mm deep").arg(*state.depthMm));
    if (state.closed)
        parts << tr("runway not operational");
    if (state.friction)
        parts << tr("friction coefficient %1").arg(number(*state.friction, 2));
    if (state.braking)
        parts << tr(brakings[size_t(*state.braking)]);
    if (state.frictionUnreliable)
        parts << tr("friction unreliable");
    const QString runway = state.runway == u"88"   ? tr("every runway")
                           : state.runway == u"99" ? tr("runway state as last reported")
                                                   : tr("runway %1").arg(state.runway);
    return tr("%1: %2").arg(runway, parts.isEmpty() ? tr("state not reported") : parts.join(u", "));
}

QString GroupMeanings::runwayVisualRange(const RunwayVisualRange& range) {
    if (!range.lowest)
        return tr("runway %1: visual range not reported").arg(range.runway);
    auto distance = [&](int value, const std::optional<Bound>& bound) {
        return bounded(bound, range.unit == DistanceUnit::Feet ? tr("%1 ft").arg(value)
                                                               : tr("%1 m").arg(value));
    };
    QString text = tr("runway %1: visual range %2")
                       .arg(range.runway, distance(*range.lowest, range.lowestBound));
    if (range.highest != range.lowest || range.highestBound != range.lowestBound)
        text = tr("runway %1: visual range varying from %2 to %3")
                   .arg(range.runway, distance(*range.lowest, range.lowestBound),
                        distance(*range.highest, range.highestBound));
    if (!range.tendency)
        return text;
    switch (*range.tendency) {
    case RangeTendency::Up:
        return tr("%1, rising").arg(text);
    case RangeTendency::Down:
        return tr("%1, falling").arg(text);
    case RangeTendency::NoChange:
        break;
    }
    return tr("%1, no distinct change").arg(text);
}

QString GroupMeanings::weather(const Weather& weather) {
    if (weather.statement == WeatherStatement::NoSignificantWeather)
        return tr("no significant weather");
    if (weather.statement == WeatherStatement::NotObserved)
        return tr("present weather not observed");
    if (weather.intensity == Intensity::Heavy && !weather.vicinity &&
        weather.descriptors.isEmpty() && weather.phenomena.size() == 1 &&
        weather.phenomena[0] == Phenomenon::FunnelCloud)
        return tr("tornado or waterspout");
    auto descriptors = weather.descriptors;
    QString text;
    if (weather.phenomena.isEmpty() && !descriptors.isEmpty()) {
        // A descriptor alone: "thunderstorm with" becomes "thunderstorm", "showers of" "showers".
        text = descriptors.last() == WeatherDescriptor::Thunderstorm ? tr("thunderstorm")
                                                                     : tr("showers");
        descriptors.removeLast();
    } else {
        QStringList things;
        for (Phenomenon phenomenon : weather.phenomena)
            things << tr(observations::words(phenomenon));
        text = things.join(tr(" and "));
    }
    // Each word wraps what follows it, so a language may put it before or after.
    for (auto descriptor = descriptors.crbegin(); descriptor != descriptors.crend(); ++descriptor)
        text = tr(observations::words(*descriptor)).arg(text);
    if (weather.intensity != Intensity::Moderate)
        text = (weather.intensity == Intensity::Light ? tr("light %1") : tr("heavy %1")).arg(text);
    if (weather.vicinity)
        text = tr("%1 in the vicinity").arg(text);
    return text;
}

QString GroupMeanings::recentWeather(const Weather& weather) {
    if (weather.statement == WeatherStatement::NotObserved)
        return tr("recent weather not observed");
    return tr("recent %1").arg(GroupMeanings::weather(weather));
}

QString GroupMeanings::cloud(const Cloud& cloud) {
    const QString amount = coverText(cloud.cover);
    if (cloud.cover && !isLayer(*cloud.cover))
        return amount;
    QString text = cloud.heightFt ? tr("%1 at %2 ft").arg(amount).arg(*cloud.heightFt)
                                  : tr("%1, height not observed").arg(amount);
    if (cloud.type == CloudType::Cumulonimbus)
        return tr("%1, cumulonimbus").arg(text);
    if (cloud.type == CloudType::ToweringCumulus)
        return tr("%1, towering cumulus").arg(text);
    return text;
}

QString GroupMeanings::verticalVisibility(const VerticalVisibility& vv) {
    const QString text = vv.feet ? tr("sky obscured, vertical visibility %1 ft").arg(*vv.feet)
                                 : tr("sky obscured, vertical visibility not observed");
    return vv.typeNotObserved ? tr("%1, cloud type not observed").arg(text) : text;
}

QString GroupMeanings::temperatures(const std::optional<double>& temperature,
                                    const std::optional<double>& dewpoint) {
    const QString t = temperature ? celsius(*temperature) : tr("not reported");
    const QString d = dewpoint ? celsius(*dewpoint) : tr("not reported");
    return tr("temperature %1, dewpoint %2").arg(t, d);
}

QString GroupMeanings::altimeter(bool inches, const std::optional<double>& value,
                                 bool otherLetter) {
    if (!value)
        return tr("altimeter setting not reported");
    if (inches)
        return otherLetter
                   ? tr("altimeter %1 inHg, written after a Q as if in hPa").arg(number(*value, 2))
                   : tr("altimeter %1 inHg").arg(number(*value, 2));
    return otherLetter ? tr("QNH %1 hPa, written after an A as if in inHg").arg(number(*value))
                       : tr("QNH %1 hPa").arg(number(*value));
}

QString GroupMeanings::forecastTemperature(const ForecastTemperature& temperature) {
    return (temperature.maximum ? tr("highest temperature %1 at %2")
                                : tr("lowest temperature %1 at %2"))
        .arg(celsius(temperature.celsius), dayClock(temperature.at));
}

QString GroupMeanings::windShear(const WindShear& shear) {
    return tr("wind shear at %1 ft: %2").arg(shear.heightFt).arg(wind(shear.wind));
}

QString GroupMeanings::lowestAltimeter(double inches) {
    return tr("lowest altimeter setting %1 inHg").arg(number(inches, 2));
}

QString GroupMeanings::colour(const Colour& colour) {
    static constexpr const char* states[] = {
        QT_TRANSLATE_NOOP("GroupMeanings", "colour state blue plus (best)"),
        QT_TRANSLATE_NOOP("GroupMeanings", "colour state blue"),
        QT_TRANSLATE_NOOP("GroupMeanings", "colour state white"),
        QT_TRANSLATE_NOOP("GroupMeanings", "colour state green"),
        QT_TRANSLATE_NOOP("GroupMeanings", "colour state yellow"),
        QT_TRANSLATE_NOOP("GroupMeanings", "colour state yellow 1"),
        QT_TRANSLATE_NOOP("GroupMeanings", "colour state yellow 2"),
        QT_TRANSLATE_NOOP("GroupMeanings", "colour state amber"),
        QT_TRANSLATE_NOOP("GroupMeanings", "colour state red (worst)")};
    const QString text = tr(states[size_t(colour.state)]);
    return colour.black ? tr("%1; airfield closed for another reason (black)").arg(text) : text;
}

QString GroupMeanings::nextColour(const Colour& colour) {
    return tr("%1 expected next").arg(GroupMeanings::colour(colour));
}

QString GroupMeanings::seaSurface(const SeaSurface& sea) {
    QString text = sea.temperatureC
                       ? tr("sea surface temperature %1").arg(celsius(*sea.temperatureC))
                       : tr("sea surface temperature not reported");
    if (sea.waveHeightDm)
        return tr("%1, waves %2 m high").arg(text, number(*sea.waveHeightDm / 10.0, 1));
    if (sea.state)
        return tr("%1, state of the sea %2 of 9").arg(text).arg(*sea.state);
    return tr("%1, state of the sea not reported").arg(text);
}

QString GroupMeanings::hazardLayer(const HazardLayer& layer) {
    static constexpr const char* icings[] = {
        QT_TRANSLATE_NOOP("GroupMeanings", "trace of icing"),
        QT_TRANSLATE_NOOP("GroupMeanings", "light mixed icing"),
        QT_TRANSLATE_NOOP("GroupMeanings", "light rime icing in cloud"),
        QT_TRANSLATE_NOOP("GroupMeanings", "light clear icing in precipitation"),
        QT_TRANSLATE_NOOP("GroupMeanings", "moderate mixed icing"),
        QT_TRANSLATE_NOOP("GroupMeanings", "moderate rime icing in cloud"),
        QT_TRANSLATE_NOOP("GroupMeanings", "moderate clear icing in precipitation"),
        QT_TRANSLATE_NOOP("GroupMeanings", "severe mixed icing"),
        QT_TRANSLATE_NOOP("GroupMeanings", "severe rime icing in cloud"),
        QT_TRANSLATE_NOOP("GroupMeanings", "severe clear icing in precipitation")};
    static constexpr const char* turbulences[] = {
        QT_TRANSLATE_NOOP("GroupMeanings", "no turbulence"),
        QT_TRANSLATE_NOOP("GroupMeanings", "light turbulence"),
        QT_TRANSLATE_NOOP("GroupMeanings", "occasional moderate turbulence in clear air"),
        QT_TRANSLATE_NOOP("GroupMeanings", "frequent moderate turbulence in clear air"),
        QT_TRANSLATE_NOOP("GroupMeanings", "occasional moderate turbulence in cloud"),
        QT_TRANSLATE_NOOP("GroupMeanings", "frequent moderate turbulence in cloud"),
        QT_TRANSLATE_NOOP("GroupMeanings", "occasional severe turbulence in clear air"),
        QT_TRANSLATE_NOOP("GroupMeanings", "frequent severe turbulence in clear air"),
        QT_TRANSLATE_NOOP("GroupMeanings", "occasional severe turbulence in cloud"),
        QT_TRANSLATE_NOOP("GroupMeanings", "frequent severe turbulence in cloud"),
        QT_TRANSLATE_NOOP("GroupMeanings", "extreme turbulence")};
    const char* what = layer.hazard == LayerHazard::Icing ? icings[size_t(layer.figure)]
                                                          : turbulences[size_t(layer.figure)];
    return tr("%1 from %2 ft, %3 ft thick").arg(tr(what)).arg(layer.baseFt).arg(layer.thicknessFt);
}

QString GroupMeanings::runwayWindShear(const QString& runway) {
    return runway == u"ALL" ? tr("wind shear on every runway")
                            : tr("wind shear on runway %1").arg(runway);
}

QString GroupMeanings::forecastNote(ForecastNote note, const std::optional<DayTime>& at) {
    switch (note) {
    case ForecastNote::NotScheduled:
        return tr("amendments not scheduled");
    case ForecastNote::Limited:
        return tr("amendments limited to the elements named");
    case ForecastNote::LastAmendment:
        return tr("no amendments after the time named, until the next forecast");
    case ForecastNote::NextForecast:
        return at ? tr("next forecast by %1").arg(dayClock(at))
                  : tr("next forecast by the time named");
    case ForecastNote::AmendedAt:
        break;
    }
    return tr("amended at %1").arg(dayClock(at));
}

QString GroupMeanings::remarksStart() {
    return tr("remarks follow");
}

QString GroupMeanings::stationType(StationType type) {
    return type == StationType::WithoutDiscriminator
               ? tr("automatic station without a precipitation discriminator")
               : tr("automatic station with a precipitation discriminator");
}

QString GroupMeanings::seaLevelPressure(const std::optional<double>& hectopascals) {
    if (!hectopascals)
        return tr("sea-level pressure not available");
    return tr("sea-level pressure %1 hPa").arg(number(*hectopascals, 1));
}

QString GroupMeanings::preciseTemperatures(const std::optional<double>& temperature,
                                           const std::optional<double>& dewpoint) {
    const QString t = temperature ? celsius(*temperature, 1) : tr("not reported");
    const QString d = dewpoint ? celsius(*dewpoint, 1) : tr("not reported");
    return tr("temperature %1, dewpoint %2, to the tenth").arg(t, d);
}

QString GroupMeanings::extreme(bool maximum, int hours, double value) {
    return (maximum ? tr("highest temperature of the last %1 hours: %2")
                    : tr("lowest temperature of the last %1 hours: %2"))
        .arg(hours)
        .arg(celsius(value, 1));
}

QString GroupMeanings::dayExtremes(double maximum, double minimum) {
    return tr("highest temperature of the last 24 hours: %1, lowest: %2")
        .arg(celsius(maximum, 1), celsius(minimum, 1));
}

QString GroupMeanings::tendency(const PressureTendency& tendency) {
    static const std::array<const char*, 9> shapes{
        QT_TRANSLATE_NOOP("GroupMeanings", "rising, then falling"),
        QT_TRANSLATE_NOOP("GroupMeanings", "rising, then steady"),
        QT_TRANSLATE_NOOP("GroupMeanings", "rising"),
        QT_TRANSLATE_NOOP("GroupMeanings", "falling or steady, then rising"),
        QT_TRANSLATE_NOOP("GroupMeanings", "steady"),
        QT_TRANSLATE_NOOP("GroupMeanings", "falling, then rising"),
        QT_TRANSLATE_NOOP("GroupMeanings", "falling, then steady"),
        QT_TRANSLATE_NOOP("GroupMeanings", "falling"),
        QT_TRANSLATE_NOOP("GroupMeanings", "steady or rising, then falling")};
    const QString shape = tr(shapes[size_t(tendency.characteristic)]);
    if (!tendency.changeHpa)
        return tr("pressure over the last 3 hours: %1, change not reported").arg(shape);
    return tr("pressure over the last 3 hours: %1, change %2 hPa")
        .arg(shape, number(*tendency.changeHpa, 1));
}

QString GroupMeanings::precipitation(int hours, const std::optional<double>& inches) {
    if (!inches)
        return tr("precipitation of the last %1 hours: amount not determined").arg(hours);
    if (*inches == 0)
        return tr("precipitation of the last %1 hours: a trace").arg(hours);
    return tr("precipitation of the last %1 hours: %2 in").arg(hours).arg(number(*inches, 2));
}

QString GroupMeanings::peakWind(const PeakWind& wind) {
    const DayTime at{std::nullopt, wind.hour.value_or(0), wind.minute};
    const QString when = wind.hour ? clock(at) : tr("minute %1").arg(wind.minute);
    return tr("peak wind from %1° at %2 kt, at %3")
        .arg(wind.direction, 3, 10, QLatin1Char('0'))
        .arg(wind.speedKt)
        .arg(when);
}

QString GroupMeanings::weatherSpells(const QList<WeatherSpell>& spells) {
    QStringList told;
    for (const WeatherSpell& spell : spells) {
        QStringList times;
        for (const WeatherTime& t : spell.times) {
            // Minutes alone are past the observation's hour.
            const QString at = t.hour
                                   ? clock(DayTime{std::nullopt, *t.hour, t.minute})
                                   : QStringLiteral(":%1").arg(t.minute, 2, 10, QLatin1Char('0'));
            times << (t.began ? tr("began at %1").arg(at) : tr("ended at %1").arg(at));
        }
        told << tr("%1 %2").arg(weather(spell.weather), times.join(u", "));
    }
    return told.join(u"; ");
}

QString GroupMeanings::maintenance() {
    return tr("the station needs maintenance");
}

QString GroupMeanings::pressureChange(PressureChange change) {
    return change == PressureChange::RisingRapidly ? tr("pressure rising rapidly")
                                                   : tr("pressure falling rapidly");
}

QString GroupMeanings::sensorOut(const SensorOut& out) {
    static constexpr const char* sensors[] = {
        QT_TRANSLATE_NOOP("GroupMeanings", "runway visual range missing"),
        QT_TRANSLATE_NOOP("GroupMeanings", "present weather sensor not operating"),
        QT_TRANSLATE_NOOP("GroupMeanings", "precipitation gauge not operating"),
        QT_TRANSLATE_NOOP("GroupMeanings", "freezing rain sensor not operating"),
        QT_TRANSLATE_NOOP("GroupMeanings", "lightning detector not operating"),
        QT_TRANSLATE_NOOP("GroupMeanings", "visibility at the second location not available"),
        QT_TRANSLATE_NOOP("GroupMeanings", "ceiling at the second location not available")};
    const QString text = tr(sensors[size_t(out.sensor)]);
    return out.location.isEmpty() ? text : tr("%1 (%2)").arg(text, out.location);
}

QString GroupMeanings::lightning(const Lightning& lightning) {
    static constexpr const char* frequencies[] = {
        QT_TRANSLATE_NOOP("GroupMeanings", "occasional lightning"),
        QT_TRANSLATE_NOOP("GroupMeanings", "frequent lightning"),
        QT_TRANSLATE_NOOP("GroupMeanings", "continuous lightning")};
    static constexpr const char* kinds[] = {QT_TRANSLATE_NOOP("GroupMeanings", "in cloud"),
                                            QT_TRANSLATE_NOOP("GroupMeanings", "cloud to cloud"),
                                            QT_TRANSLATE_NOOP("GroupMeanings", "cloud to ground"),
                                            QT_TRANSLATE_NOOP("GroupMeanings", "cloud to air")};
    QString text =
        lightning.frequency ? tr(frequencies[size_t(*lightning.frequency)]) : tr("lightning");
    QStringList told;
    for (LightningKind kind : lightning.kinds)
        told << tr(kinds[size_t(kind)]);
    if (!told.isEmpty())
        text = tr("%1 (%2)").arg(text, told.join(tr(", ")));
    return lightning.where.isEmpty() ? text : tr("%1: %2").arg(text, lightning.where);
}

QString GroupMeanings::variableCeiling(const VariableRange& feet) {
    return tr("ceiling varying between %1 ft and %2 ft").arg(feet.lowest).arg(feet.highest);
}

QString GroupMeanings::variableVisibility(const VariableRange& miles) {
    return tr("visibility varying between %1 and %2")
        .arg(milesText(miles.lowest), milesText(miles.highest));
}

QString GroupMeanings::densityAltitude(int feet) {
    return tr("density altitude %1 ft").arg(feet);
}

QString GroupMeanings::layers(const QList<LayerOktas>& layers) {
    static constexpr const char* genera[] = {
        QT_TRANSLATE_NOOP("GroupMeanings", "cirrus"),
        QT_TRANSLATE_NOOP("GroupMeanings", "cirrostratus"),
        QT_TRANSLATE_NOOP("GroupMeanings", "cirrocumulus"),
        QT_TRANSLATE_NOOP("GroupMeanings", "altocumulus"),
        QT_TRANSLATE_NOOP("GroupMeanings", "altocumulus castellanus"),
        QT_TRANSLATE_NOOP("GroupMeanings", "altostratus"),
        QT_TRANSLATE_NOOP("GroupMeanings", "nimbostratus"),
        QT_TRANSLATE_NOOP("GroupMeanings", "stratocumulus"),
        QT_TRANSLATE_NOOP("GroupMeanings", "stratus"),
        QT_TRANSLATE_NOOP("GroupMeanings", "stratus fractus"),
        QT_TRANSLATE_NOOP("GroupMeanings", "cumulus"),
        QT_TRANSLATE_NOOP("GroupMeanings", "cumulus fractus"),
        QT_TRANSLATE_NOOP("GroupMeanings", "towering cumulus"),
        QT_TRANSLATE_NOOP("GroupMeanings", "cumulonimbus")};
    QStringList told;
    for (const LayerOktas& layer : layers) {
        const QString what = layer.genus ? tr(genera[size_t(*layer.genus)])
                                         : tr("hidden by %1").arg(tr(words(*layer.obscuring)));
        told << (layer.oktas == 1 ? tr("%1 1 okta").arg(what)
                                  : tr("%1 %2 oktas").arg(what).arg(layer.oktas));
    }
    return tr("cloud layers, lowest first: %1").arg(told.join(tr(", ")));
}

QString GroupMeanings::freeRemark() {
    return tr("remark, as written");
}

QString GroupMeanings::notUnderstood(NotUnderstood why) {
    if (why == NotUnderstood::ImpossibleTime)
        return tr("a day, hour or minute that cannot be");
    if (why == NotUnderstood::Implausible)
        return tr("implausible values, not used");
    return tr("not understood");
}

QString GroupMeanings::relativeHumidity(double percent) {
    return tr("relative humidity %1 % (Magnus–Tetens, the Humidity page's formula)")
        .arg(number(percent, 0));
}

QString GroupMeanings::dewpointDepression(double value) {
    return tr("dewpoint depression %1 (temperature minus dewpoint)")
        .arg(celsius(value, value == std::floor(value) ? 0 : 1));
}

QString GroupMeanings::windChill(double celsius, double fahrenheit) {
    return tr("wind chill %1 °C, %2 °F (NWS 2001 formula)")
        .arg(number(celsius, 1), number(fahrenheit, 1));
}

QString GroupMeanings::heatIndex(double celsius, double fahrenheit) {
    return tr("heat index %1 °C, %2 °F (NWS algorithm: Rothfusz regression with its adjustments)")
        .arg(number(celsius, 1), number(fahrenheit, 1));
}

QString GroupMeanings::categoryName(FlightCategory category) {
    switch (category) {
    case FlightCategory::VFR:
        return QStringLiteral("VFR");
    case FlightCategory::MVFR:
        return QStringLiteral("MVFR");
    case FlightCategory::IFR:
        return QStringLiteral("IFR");
    case FlightCategory::LIFR:
        break;
    }
    return QStringLiteral("LIFR");
}

QString GroupMeanings::flightCategory(FlightCategory category) {
    return tr("flight category %1 (FAA bounds of ceiling and visibility)")
        .arg(categoryName(category));
}

QString GroupMeanings::forecastFor(const DayTime& time) {
    return tr("Forecast for %1").arg(dayClock(time));
}

QString GroupMeanings::outsideValidity() {
    return tr("outside the validity");
}

QString GroupMeanings::validityUnknown() {
    return tr("the validity is not known");
}

QString GroupMeanings::inForce(const ForecastPeriod& period) {
    QString kind = code(period.kind).toString();
    if (period.probability)
        kind = period.kind == PeriodKind::Probability
                   ? QStringLiteral("PROB%1").arg(*period.probability)
                   : QStringLiteral("PROB%1 %2").arg(*period.probability).arg(kind);
    return tr("in force: %1 from %2 to %3").arg(kind, dayClock(period.from), dayClock(period.to));
}

QString GroupMeanings::worstCategory(const std::optional<FlightCategory>& category) {
    if (!category)
        return tr("flight category not known (the worst of the conditions in force)");
    return tr("flight category %1 (the worst of the conditions in force)")
        .arg(categoryName(*category));
}

QString GroupMeanings::altimeterBoth(double hectopascals, double inches) {
    const int decimals = hectopascals == std::floor(hectopascals) ? 0 : 1;
    return tr("altimeter %1 hPa = %2 inHg").arg(number(hectopascals, decimals), number(inches, 2));
}

QString GroupMeanings::derivedFrom(bool precise) {
    return precise ? tr("from the temperature and dewpoint to the tenth in the remarks")
                   : tr("from the temperature and dewpoint of the report");
}

} // namespace nimbrel::observations
