// SPDX-License-Identifier: MIT
#include "calculators/Conversions.h"

#include "calculators/PageFactors.h"
#include "numbers/NumberFormat.h"
#include "numbers/NumberReader.h"
#include "numbers/UnitFactors.h"

#include <QCoreApplication>
#include <array>
#include <cmath>
#include <vector>

namespace nimbrel::calculators {
namespace {

using P = numbers::NumberPattern;

// Texts marked in the tables below, in the user's language.
QString translated(const char* text) {
    return QCoreApplication::translate("nimbrel::calculators::Conversions", text);
}

// A second or third line computed from the rounded first line uses R1, the others the typed value.
enum class Source { Typed, FirstResult };

struct Line {
    Source source;
    double (*value)(double);
    P pattern;
    const char* leadIn;
    const char* suffix;
};

struct Unit {
    const char* item;
    std::vector<Line> lines;
};

const std::vector<Unit>& unitTable() {
    using S = Source;
    static const std::vector<Unit> table{
        {QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Fahrenheit"),
         {{S::Typed, [](double x) { return (x - 32) / 1.8; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "°F converted to Celsius: "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "°C")},
          {S::Typed, [](double x) { return (x - 32) / 1.8 + 273.15; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "°F converted to Kelvin: "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "°K")}}},
        {QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Celsius"),
         {{S::Typed, [](double x) { return x * 1.8 + 32; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "°C converted to Fahrenheit: "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "°F")},
          {S::Typed, [](double x) { return x + 273.15; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "°C converted to Kelvin: "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "°K")}}},
        {QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Kelvin"),
         {{S::Typed, [](double x) { return (x - 273.15) * 1.8 + 32; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "°K converted to Fahrenheit: "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "°F")},
          {S::Typed, [](double x) { return x - 273.15; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "°K converted to Celsius: "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "°C")}}},
        {QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Millibars"),
         {{S::Typed, [](double x) { return x * inchesOfMercuryPerMillibar; }, P::TwoDecimals,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " millibars converts to "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " Inches of Hg.")},
          {S::Typed, [](double x) { return x * numbers::pascalsPerHectopascal; }, P::TwoDecimals,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " millibars converts to "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " Pascals.")}}},
        {QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Inches of Hg"),
         {{S::Typed, [](double x) { return x / inchesOfMercuryPerMillibar; }, P::Whole,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " Inches of Hg converts to "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " millibars.")},
          {S::FirstResult, [](double r) { return r * numbers::pascalsPerHectopascal; },
           P::TwoDecimals,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " Inches of Hg converts to "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " pascals.")}}},
        {QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Pascals"),
         {{S::Typed, [](double x) { return x * numbers::hectopascalsPerPascal; }, P::TwoDecimals,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " Pascals converts to "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " millibars.")},
          {S::FirstResult, [](double r) { return r * inchesOfMercuryPerMillibar; }, P::TwoDecimals,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " Pascals converts to "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " Inches of Hg.")}}},
        {QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Inches"),
         {{S::Typed, [](double x) { return x * numbers::centimetresPerInch; }, P::TwoDecimals,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " Inches converts to "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " centimeters.")},
          {S::Typed, [](double x) { return x * numbers::millimetresPerInch; }, P::TwoDecimals,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " Inches converts to "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " millimeters.")}}},
        {QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Centimeters"),
         {{S::Typed, [](double x) { return x * inchesPerCentimetre; }, P::TwoDecimals,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " Centimeters converts to "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " inches.")},
          {S::FirstResult, [](double r) { return r * numbers::millimetresPerInch; }, P::TwoDecimals,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " Centimeters converts to "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " millimeters.")}}},
        {QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Millimeters"),
         {{S::Typed, [](double x) { return x * inchesPerMillimetre; }, P::TwoDecimals,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " Millimeters converts to "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " inches.")},
          {S::FirstResult, [](double r) { return r * numbers::centimetresPerInch; }, P::TwoDecimals,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " Millimeters converts to "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " centimeters.")}}},
        {QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "MPH"),
         {{S::Typed, [](double x) { return x / mphPerKnot; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " MPH converts to "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " knots.")},
          {S::Typed, [](double x) { return x * kmhPerMph; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " MPH converts to "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " km/h.")},
          {S::Typed, [](double x) { return x * metresPerSecondPerMph; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " MPH converts to "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " m/s.")}}},
        {QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Knots"),
         {{S::Typed, [](double x) { return x * mphPerKnot; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " Knots converts to "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " mph.")},
          {S::FirstResult, [](double r) { return r * kmhPerMph; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " Knots converts to "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " km/h.")},
          {S::Typed, [](double x) { return x * metresPerSecondPerKnot; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " Knots converts to "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " m/s.")}}},
        {QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Kilometers Per Hour"),
         {{S::Typed, [](double x) { return x * mphPerKmh; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " km/h converts to "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " mph.")},
          {S::FirstResult, [](double r) { return r / mphPerKnot; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " km/h converts to "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " knots.")},
          {S::FirstResult, [](double r) { return r * metresPerSecondPerMph; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " km/h converts to "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " m/s.")}}},
        {QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Meters Per Second"),
         {{S::Typed, [](double x) { return x * mphPerMetrePerSecond; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " m/s converts to "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " mph.")},
          {S::FirstResult, [](double r) { return r / mphPerKnot; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " m/s converts to "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " knots.")},
          {S::FirstResult, [](double r) { return r * kmhPerMph; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " m/s converts to "),
           QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", " km/h.")}}},
    };
    return table;
}

const QString directionItem = QStringLiteral("Degree -> Direction");

using Result = widgets::PageResult<ConvertedLines, ConversionsBox>;

struct Sector {
    double lower;
    double upper;
    const char* name;
};

// Both bounds belong to a sector; the hundredth-wide gaps between sectors name nothing.
constexpr std::array<Sector, 17> sectors{{
    {0, 11.25, QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "North")},
    {11.26, 33.75, QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "North Northeast")},
    {33.76, 56.25, QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Northeast")},
    {56.26, 78.75, QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "East Northeast")},
    {78.76, 101.25, QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "East")},
    {101.26, 123.75, QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "East Southeast")},
    {123.76, 146.25, QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Southeast")},
    {146.26, 168.75, QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "South Southeast")},
    {168.76, 191.25, QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "South")},
    {191.26, 213.75, QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "South Southwest")},
    {213.76, 236.25, QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Southwest")},
    {236.26, 258.75, QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "West Southwest")},
    {258.76, 281.25, QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "West")},
    {281.26, 303.75, QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "West Northwest")},
    {303.76, 326.25, QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Northwest")},
    {326.26, 348.75, QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "North Northwest")},
    {348.76, 360, QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "North")},
}};

const Unit* findUnit(const QString& item) {
    for (const Unit& unit : unitTable())
        if (item == QString::fromUtf8(unit.item))
            return &unit;
    return nullptr;
}

ConvertedLines convertDirection(const QString& typed, double bearing) {
    const QString point = compassPoint(bearing);
    if (point.isEmpty())
        return {};
    return {
        QCoreApplication::translate("nimbrel::calculators::Conversions", "%1 degrees points to %2")
            .arg(typed, point)};
}

// A value too large for double precision gives no line at all, not some of them.
Result convertUnit(const Unit& unit, const QString& typed, double x, const QLocale& locale) {
    ConvertedLines sentences;
    double firstResult = 0;
    for (const Line& line : unit.lines) {
        const double value = line.value(line.source == Source::Typed ? x : firstResult);
        if (!std::isfinite(value))
            return widgets::PageProblem<ConversionsBox>{QCoreApplication::translate(
                "nimbrel::calculators::Conversions", "The value is too large to convert.")};
        const QString number = numbers::formatNumber(value, line.pattern, locale);
        if (sentences.isEmpty())
            firstResult = numbers::readNumber(number, locale).value_or(value);
        sentences.append(typed + translated(line.leadIn) + number + translated(line.suffix));
    }
    return sentences;
}

} // namespace

const QStringList& conversionUnits() {
    static const QStringList units{
        QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Fahrenheit"),
        QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Celsius"),
        QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Kelvin"),
        QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Millibars"),
        QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Inches of Hg"),
        QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Pascals"),
        QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Inches"),
        QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Centimeters"),
        QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Millimeters"),
        QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "MPH"),
        QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Knots"),
        QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Kilometers Per Hour"),
        QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Degree -> Direction"),
        QT_TRANSLATE_NOOP("nimbrel::calculators::Conversions", "Meters Per Second")};
    return units;
}

QString compassPoint(double bearing) {
    for (const Sector& sector : sectors)
        if (bearing >= sector.lower && bearing <= sector.upper)
            return translated(sector.name);
    return {};
}

Result convert(const QString& input, const QString& unit, const QLocale& locale) {
    if (input.isEmpty())
        return widgets::PageProblem<ConversionsBox>{
            QCoreApplication::translate("nimbrel::calculators::Conversions",
                                        "Please enter a value before hitting the Convert Button!"),
            ConversionsBox::Input};
    const std::optional<double> x = numbers::readNumber(input, locale);
    if (!x)
        return widgets::PageProblem<ConversionsBox>{QCoreApplication::translate(
            "nimbrel::calculators::Conversions", "Please enter a valid number!")};
    if (const Unit* found = findUnit(unit))
        return convertUnit(*found, input, *x, locale);
    if (unit == directionItem)
        return convertDirection(input, *x);
    return ConvertedLines{};
}

} // namespace nimbrel::calculators
