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

// Icing or turbulence forecast in a layer (a military TAF's 6IhhhT and 5BhhhT): the figure of
// its code table, 0 to 9 (10 for turbulence X, extreme), the layer's base and thickness.
enum class LayerHazard { Icing, Turbulence };
struct HazardLayer {
    LayerHazard hazard = LayerHazard::Icing;
    int figure = 0;
    int baseFt = 0;
    int thicknessFt = 0;
};

// A military station's colour state, from the visibility and the lowest cloud: BLU+ best, RED
// worst; BLACK before it when the airfield is closed for another reason. A second one follows
// as the state expected.
enum class ColourState { BluePlus, Blue, White, Green, Yellow, Yellow1, Yellow2, Amber, Red };
struct Colour {
    ColourState state = ColourState::Blue;
    bool black = false;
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
    std::optional<double> lowestAltimeterInHg; // a TAF period's QNH…INS
    QList<HazardLayer> hazards;
    std::optional<Colour> colour;
    std::optional<Colour> nextColour; // BLU GRN: the colour state expected next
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

// What an automatic station says it could not give: RVRNO, PWINO, PNO, FZRANO, TSNO, and VISNO
// or CHINO with the second place where visibility or ceiling is measured.
enum class MissingSensor {
    RunwayVisualRange,
    PresentWeather,
    Precipitation,
    FreezingRain,
    Lightning,
    SecondVisibility,
    SecondCeiling
};
struct SensorOut {
    MissingSensor sensor = MissingSensor::RunwayVisualRange;
    QString location; // RWY06, for VISNO and CHINO
};

// PRESRR, PRESFR.
enum class PressureChange { RisingRapidly, FallingRapidly };

// OCNL, FRQ, CONS; IC, CC, CG, CA.
enum class LightningFrequency { Occasional, Frequent, Continuous };
enum class LightningKind { InCloud, CloudToCloud, CloudToGround, CloudToAir };
// LTG DSNT SE, FRQ LTGICCG OHD: where is kept as written (DSNT SE, OHD, VC ALQDS).
struct Lightning {
    std::optional<LightningFrequency> frequency;
    QVarLengthArray<LightningKind, 4> kinds;
    QString where;
};

// A Canadian station's layers in oktas, SC4AC2, CF1TCU1SC2, SN2SC6: each cloud's genus, or the
// weather hiding part of the sky.
enum class CloudGenus {
    Cirrus,
    Cirrostratus,
    Cirrocumulus,
    Altocumulus,
    AltocumulusCastellanus,
    Altostratus,
    Nimbostratus,
    Stratocumulus,
    Stratus,
    StratusFractus,
    Cumulus,
    CumulusFractus,
    ToweringCumulus,
    Cumulonimbus
};
struct LayerOktas {
    std::optional<CloudGenus> genus;
    std::optional<Phenomenon> obscuring; // when no genus
    int oktas = 0;
};

// CIG 020V150 (feet) and VIS 1/2V2 (statute miles): the lowest and the highest.
struct VariableRange {
    double lowest = 0;
    double highest = 0;
};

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
    bool maintenance = false; // $: the station needs maintenance
    std::optional<PressureChange> pressureChange;
    QList<SensorOut> missing;
    QList<Lightning> lightning;
    std::optional<VariableRange> ceilingFt;
    std::optional<VariableRange> visibilityMiles;
    std::optional<int> densityAltitudeFt;
    QList<LayerOktas> layers;
};

// What a forecaster says of the forecast itself, at its end: AMD NOT SKED, AMD LTD TO CLD VIS
// AND WIND, LAST NO AMDS AFT 0511 NEXT 0517, NXT FCST BY 00Z, AMD 0051.
enum class ForecastNote { NotScheduled, Limited, LastAmendment, NextForecast, AmendedAt };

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

// W19/S3, W///S4, W12/H7: the sea's temperature and its state (code table 3700) or its waves'
// height.
struct SeaSurface {
    std::optional<int> temperatureC;
    std::optional<int> state;
    std::optional<int> waveHeightDm;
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
    QString stationName;         // from the station table; empty for a station not in it
    std::optional<DayTime> time; // of the observation, or a TAF's issue
    QList<Modifier> modifiers;   // in the order written
    Conditions observed;
    QList<RunwayVisualRange> runwayVisualRanges;
    QList<RunwayState> runwayStates;
    QStringList windShearRunways; // WS R27L, WS RWY27L; ALL for WS ALL RWY
    std::optional<SeaSurface> sea;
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
    std::optional<DayTime> nextForecast; // NXT FCST BY, in the body or the remarks

    QList<DecodedGroup> groups;
    QStringList unparsed;
    QStringList implausible; // read, but not used
    DerivedValues derived;
};

} // namespace nimbrel::observations
