// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <optional>

namespace nimbrel::observations {

// A time within the month, in UTC. A period given in whole hours has minute 0; a time written
// without its day (the old four-digit forms) has no day.
struct DayTime {
    std::optional<int> day;
    int hour = 0;
    int minute = 0;
    bool operator==(const DayTime&) const = default;
};

// "M" and "P" before a reported value: below or above what the instrument or the code can say.
enum class Bound { Less, More };

// AUTO, COR, AMD, NIL, CNL, RTD.
enum class Modifier { Automatic, Corrected, Amended, Missing, Cancelled, Delayed };

enum class SpeedUnit { Knots, MetresPerSecond, KilometresPerHour };
enum class DistanceUnit { Metres, Feet };

enum class CompassPoint { North, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest };

struct Wind {
    std::optional<int> direction; // degrees; none when variable or not reported
    bool variable = false;        // VRB
    std::optional<int> speed;     // in `unit`, as reported
    std::optional<int> gust;
    SpeedUnit unit = SpeedUnit::Knots; // as reported
    std::optional<double> speedKt;
    std::optional<double> gustKt;
    std::optional<int> from; // a dddVddd range
    std::optional<int> to;
};

struct Visibility {
    std::optional<double> metres;
    std::optional<double> statuteMiles; // when reported in statute miles
    std::optional<Bound> bound;
    bool cavok = false;
    bool noDirectionalVariation = false; // NDV
    // The lowest visibility and where it lies, when it is reported apart (3000N).
    std::optional<double> minimumMetres;
    std::optional<CompassPoint> minimumDirection;
};

// U, D or N at the end of a runway visual range.
enum class RangeTendency { Up, Down, NoChange };

struct RunwayVisualRange {
    QString runway; // 06L
    QString text;   // as written after the slash
    DistanceUnit unit = DistanceUnit::Metres;
    std::optional<int> lowest;
    std::optional<Bound> lowestBound;
    std::optional<int> highest; // the same as lowest unless it varies
    std::optional<Bound> highestBound;
    std::optional<RangeTendency> tendency;
};

// What lies on a runway (WMO code table 0919, 0 to 9).
enum class RunwayDeposit {
    ClearAndDry,
    Damp,
    Wet,
    RimeOrFrost,
    DrySnow,
    WetSnow,
    Slush,
    Ice,
    CompactedSnow,
    FrozenRuts
};

// The braking action given instead of a friction coefficient (code table 0366, 91 to 95).
enum class BrakingAction { Poor, MediumToPoor, Medium, MediumToGood, Good };

// The state of a runway: R24/290050, R33/CLRD60, or the older 24290050.
struct RunwayState {
    QString runway;       // 24L; 88 for every runway, 99 for the last report repeated
    bool cleared = false; // CLRD: the contamination has ceased to exist
    std::optional<RunwayDeposit> deposit;
    std::optional<int> extentPct; // the most of the runway covered: 10, 25, 50 or 100
    std::optional<int> depthMm;   // 0 for less than 1 mm
    bool closed = false;          // depth 99: the runway is not operational
    std::optional<double> friction;
    std::optional<BrakingAction> braking;
    bool frictionUnreliable = false; // 99
};

// FEW, SCT, BKN, OVC, and the groups that say there is no cloud: SKC, CLR, NSC, NCD.
enum class CloudCover {
    Few,
    Scattered,
    Broken,
    Overcast,
    SkyClear,
    Clear,
    NoSignificantCloud,
    NoCloudDetected
};
// A layer of cloud, not a statement that there is none.
constexpr bool isLayer(CloudCover cover) {
    return cover == CloudCover::Few || cover == CloudCover::Scattered ||
           cover == CloudCover::Broken || cover == CloudCover::Overcast;
}

// CB, TCU.
enum class CloudType { Cumulonimbus, ToweringCumulus };

struct Cloud {
    std::optional<CloudCover> cover; // none for ///
    std::optional<int> heightFt;     // none for ///
    std::optional<CloudType> type;
};

// -, no sign, +.
enum class Intensity { Light, Moderate, Heavy };

// MI, PR, BC, DR, BL, SH, TS, FZ.
enum class WeatherDescriptor {
    Shallow,
    Partial,
    Patches,
    LowDrifting,
    Blowing,
    Showers,
    Thunderstorm,
    Freezing
};

// DZ, RA, SN, SG, IC, PL, GR, GS, UP; BR, FG, FU, VA, DU, SA, HZ, PY; PO, SQ, FC, SS, DS.
enum class Phenomenon {
    Drizzle,
    Rain,
    Snow,
    SnowGrains,
    IceCrystals,
    IcePellets,
    Hail,
    SmallHail,
    UnknownPrecipitation,
    Mist,
    Fog,
    Smoke,
    VolcanicAsh,
    Dust,
    Sand,
    Haze,
    Spray,
    DustWhirls,
    Squalls,
    FunnelCloud,
    Sandstorm,
    Duststorm
};

// Phenomena, or NSW, or // where the weather was not observed.
enum class WeatherStatement { Phenomena, NoSignificantWeather, NotObserved };

// One group of present, forecast or recent weather: +TSRAGS, -VCTSSN, VCSH, NSW, //. The
// descriptors come before the phenomena, each list in the order written.
struct Weather {
    WeatherStatement statement = WeatherStatement::Phenomena;
    Intensity intensity = Intensity::Moderate;
    bool vicinity = false; // VC
    QVarLengthArray<WeatherDescriptor, 2> descriptors;
    QVarLengthArray<Phenomenon, 3> phenomena;
};

// When a weather began (B) or ended (E), in the remarks: minutes past the observation's hour, or
// an hour and minutes.
struct WeatherTime {
    bool began = true;
    std::optional<int> hour;
    int minute = 0;
};

// One weather and its times: RAB12E46 of RAB12E46RAB56E57.
struct WeatherSpell {
    Weather weather;
    QList<WeatherTime> times;
};

// Vertical visibility into an obscured sky.
struct VerticalVisibility {
    std::optional<int> feet;      // none for VV///
    bool typeNotObserved = false; // VV001///, as an automatic station writes it
};

// Low-level wind shear forecast in a US TAF: WS020/24045KT.
struct WindShear {
    int heightFt = 0;
    Wind wind;
};

// What a report says of the air at one time: observed, or forecast for a period.
struct Conditions {
    std::optional<Wind> wind;
    std::optional<Visibility> visibility;
    QList<Weather> weather;
    QList<Cloud> clouds;
    std::optional<VerticalVisibility> verticalVisibility;
    std::optional<WindShear> windShear;
};

// A TAF's base forecast or one of its change groups (FM, BECMG, TEMPO, INTER, PROB30 or PROB40
// alone), or a METAR's trend (FM, BECMG, TEMPO, INTER, or NOSIG for none). INTER: changes more
// frequent than TEMPO's, each shorter than half an hour.
enum class PeriodKind {
    Base,
    From,
    Becoming,
    Temporary,
    Probability,
    NoSignificantChange,
    Intermittent
};

struct ForecastPeriod {
    PeriodKind kind = PeriodKind::Base;
    std::optional<int> probability;
    std::optional<DayTime> from;
    std::optional<DayTime> to;
    std::optional<DayTime> at;
    Conditions conditions;
    bool unreadGroups = false; // a group among the period's could not be read
};

struct ForecastTemperature {
    bool maximum = true;
    double celsius = 0;
    std::optional<DayTime> at;
};

struct PressureTendency {
    int characteristic = 0;
    std::optional<double> changeHpa; // signed: below zero when lower than three hours before
};

struct PeakWind {
    int direction = 0;
    int speedKt = 0;
    std::optional<int> hour;
    int minute = 0;
};

// AO1, AO2: an automatic station without or with a precipitation discriminator.
enum class StationType { WithoutDiscriminator, WithDiscriminator };

// The numbers of a US remark section; the rest is kept as text.
struct Remarks {
    QString text; // everything after RMK, as written
    std::optional<StationType> stationType;
    std::optional<double> seaLevelPressureHpa;
    std::optional<double> temperatureC; // T group, tenths
    std::optional<double> dewpointC;
    std::optional<double> sixHourMaximumC;
    std::optional<double> sixHourMinimumC;
    std::optional<double> dayMaximumC;
    std::optional<double> dayMinimumC;
    std::optional<PressureTendency> tendency;
    std::optional<double> hourlyPrecipitationIn;
    std::optional<double> periodPrecipitationIn; // 3 or 6 hours
    std::optional<double> dayPrecipitationIn;
    std::optional<PeakWind> peakWind;
};

enum class FlightCategory { VFR, MVFR, IFR, LIFR };

// Values that follow from an observation; absent where their formula does not apply.
struct DerivedValues {
    std::optional<double> relativeHumidityPct;
    std::optional<double> dewpointDepressionC;
    std::optional<double> windChillF;
    std::optional<double> heatIndexF;
    std::optional<double> windChillC; // the same two in °C
    std::optional<double> heatIndexC;
    std::optional<FlightCategory> flightCategory;
};

// Why a group could not be read: no group has its shape, it has the shape of a time whose day,
// hour or minute cannot be, or its values cannot all be true (a gust below the wind's speed, a
// pressure of 0 hPa), so that none of them is used.
enum class NotUnderstood { UnknownShape, ImpossibleTime, Implausible };

// One group of the report as written (two words for "1 1/2SM", "+ TSRA", "PK WND ..."), and what
// it means, or why it could not be read.
struct DecodedGroup {
    QString text;
    QString meaning;
    std::optional<NotUnderstood> notUnderstood; // none when understood

    bool understood() const { return !notUnderstood; }
};

enum class ReportKind { Metar, Speci, Taf };

// What a bulletin's heading or type line ("TAF AMD") says of every report in it.
struct BulletinType {
    std::optional<ReportKind> kind;
    QList<Modifier> modifiers; // AMD or COR
};

struct Report {
    QString text; // the report as read, its words separated by single blanks
    std::optional<ReportKind> kind;
    QString station;
    std::optional<DayTime> time; // of the observation, or a TAF's issue
    QList<Modifier> modifiers;   // in the order written
    Conditions observed;
    QList<RunwayVisualRange> runwayVisualRanges;
    QList<RunwayState> runwayStates;
    std::optional<double> temperatureC;
    std::optional<double> dewpointC;
    std::optional<double> altimeterHpa;
    std::optional<double> altimeterInHg;
    Remarks remarks;
    QList<ForecastPeriod> trends; // of a METAR or SPECI

    // A TAF's validity and periods, the base forecast first.
    std::optional<DayTime> validFrom;
    std::optional<DayTime> validTo;
    QList<ForecastPeriod> periods;
    QList<ForecastTemperature> forecastTemperatures;

    QList<DecodedGroup> groups;
    QStringList unparsed;
    QStringList implausible; // read, but not used
    DerivedValues derived;
};

} // namespace nimbrel::observations
