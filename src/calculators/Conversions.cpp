// SPDX-License-Identifier: MIT
#include "calculators/Conversions.h"

#include "numbers/NumberFormat.h"
#include "numbers/NumberReader.h"

#include <QCoreApplication>
#include <array>
#include <cmath>
#include <vector>

namespace nimbrel {
namespace {

using P = NumberPattern;

// Texts marked in the tables below, in the user's language.
QString translated(const char* text) {
    return QCoreApplication::translate("nimbrel::Conversions", text);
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
        {QT_TRANSLATE_NOOP("nimbrel::Conversions", "Fahrenheit"),
         {{S::Typed, [](double x) { return (x - 32) / 1.8; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", "°F converted to Celsius: "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", "°C")},
          {S::Typed, [](double x) { return (x - 32) / 1.8 + 273.15; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", "°F converted to Kelvin: "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", "°K")}}},
        {QT_TRANSLATE_NOOP("nimbrel::Conversions", "Celsius"),
         {{S::Typed, [](double x) { return x * 1.8 + 32; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", "°C converted to Fahrenheit: "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", "°F")},
          {S::Typed, [](double x) { return x + 273.15; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", "°C converted to Kelvin: "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", "°K")}}},
        {QT_TRANSLATE_NOOP("nimbrel::Conversions", "Kelvin"),
         {{S::Typed, [](double x) { return (x - 273.15) * 1.8 + 32; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", "°K converted to Fahrenheit: "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", "°F")},
          {S::Typed, [](double x) { return x - 273.15; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", "°K converted to Celsius: "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", "°C")}}},
        {QT_TRANSLATE_NOOP("nimbrel::Conversions", "Millibars"),
         {{S::Typed, [](double x) { return x * 0.02953; }, P::TwoDecimals,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " millibars converts to "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " Inches of Hg.")},
          {S::Typed, [](double x) { return x * 100; }, P::TwoDecimals,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " millibars converts to "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " Pascals.")}}},
        {QT_TRANSLATE_NOOP("nimbrel::Conversions", "Inches of Hg"),
         {{S::Typed, [](double x) { return x / 0.02953; }, P::Whole,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " Inches of Hg converts to "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " millibars.")},
          {S::FirstResult, [](double r) { return r * 100; }, P::TwoDecimals,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " Inches of Hg converts to "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " pascals.")}}},
        {QT_TRANSLATE_NOOP("nimbrel::Conversions", "Pascals"),
         {{S::Typed, [](double x) { return x * 0.01; }, P::TwoDecimals,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " Pascals converts to "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " millibars.")},
          {S::FirstResult, [](double r) { return r * 0.02953; }, P::TwoDecimals,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " Pascals converts to "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " Inches of Hg.")}}},
        {QT_TRANSLATE_NOOP("nimbrel::Conversions", "Inches"),
         {{S::Typed, [](double x) { return x * 2.54; }, P::TwoDecimals,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " Inches converts to "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " centimeters.")},
          {S::Typed, [](double x) { return x * 25.4; }, P::TwoDecimals,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " Inches converts to "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " millimeters.")}}},
        {QT_TRANSLATE_NOOP("nimbrel::Conversions", "Centimeters"),
         {{S::Typed, [](double x) { return x * 0.394; }, P::TwoDecimals,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " Centimeters converts to "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " inches.")},
          {S::FirstResult, [](double r) { return r * 25.4; }, P::TwoDecimals,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " Centimeters converts to "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " millimeters.")}}},
        {QT_TRANSLATE_NOOP("nimbrel::Conversions", "Millimeters"),
         {{S::Typed, [](double x) { return x * 0.0394; }, P::TwoDecimals,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " Millimeters converts to "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " inches.")},
          {S::FirstResult, [](double r) { return r * 2.54; }, P::TwoDecimals,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " Millimeters converts to "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " centimeters.")}}},
        {QT_TRANSLATE_NOOP("nimbrel::Conversions", "MPH"),
         {{S::Typed, [](double x) { return x / 1.15; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " MPH converts to "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " knots.")},
          {S::Typed, [](double x) { return x * 1.61; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " MPH converts to "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " km/h.")},
          {S::Typed, [](double x) { return x * 0.44704; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " MPH converts to "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " m/s.")}}},
        {QT_TRANSLATE_NOOP("nimbrel::Conversions", "Knots"),
         {{S::Typed, [](double x) { return x * 1.15; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " Knots converts to "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " mph.")},
          {S::FirstResult, [](double r) { return r * 1.61; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " Knots converts to "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " km/h.")},
          {S::Typed, [](double x) { return x * 0.514791; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " Knots converts to "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " m/s.")}}},
        {QT_TRANSLATE_NOOP("nimbrel::Conversions", "Kilometers Per Hour"),
         {{S::Typed, [](double x) { return x * 0.6214; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " km/h converts to "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " mph.")},
          {S::FirstResult, [](double r) { return r / 1.15; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " km/h converts to "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " knots.")},
          {S::FirstResult, [](double r) { return r * 0.44704; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " km/h converts to "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " m/s.")}}},
        {QT_TRANSLATE_NOOP("nimbrel::Conversions", "Meters Per Second"),
         {{S::Typed, [](double x) { return x * 2.23694; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " m/s converts to "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " mph.")},
          {S::FirstResult, [](double r) { return r / 1.15; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " m/s converts to "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " knots.")},
          {S::FirstResult, [](double r) { return r * 1.61; }, P::OneDecimal,
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " m/s converts to "),
           QT_TRANSLATE_NOOP("nimbrel::Conversions", " km/h.")}}},
    };
    return table;
}

const QString directionItem = QStringLiteral("Degree -> Direction");
const std::array<QString, 3> resultLabels{QStringLiteral("lblOut1"), QStringLiteral("lblOut2"),
                                          QStringLiteral("lblOut3")};

struct Sector {
    double lower;
    double upper;
    const char* name;
};

// Both bounds belong to a sector; the hundredth-wide gaps between sectors name nothing.
constexpr std::array<Sector, 17> sectors{{
    {0, 11.25, QT_TRANSLATE_NOOP("nimbrel::Conversions", "North")},
    {11.26, 33.75, QT_TRANSLATE_NOOP("nimbrel::Conversions", "North Northeast")},
    {33.76, 56.25, QT_TRANSLATE_NOOP("nimbrel::Conversions", "Northeast")},
    {56.26, 78.75, QT_TRANSLATE_NOOP("nimbrel::Conversions", "East Northeast")},
    {78.76, 101.25, QT_TRANSLATE_NOOP("nimbrel::Conversions", "East")},
    {101.26, 123.75, QT_TRANSLATE_NOOP("nimbrel::Conversions", "East Southeast")},
    {123.76, 146.25, QT_TRANSLATE_NOOP("nimbrel::Conversions", "Southeast")},
    {146.26, 168.75, QT_TRANSLATE_NOOP("nimbrel::Conversions", "South Southeast")},
    {168.76, 191.25, QT_TRANSLATE_NOOP("nimbrel::Conversions", "South")},
    {191.26, 213.75, QT_TRANSLATE_NOOP("nimbrel::Conversions", "South Southwest")},
    {213.76, 236.25, QT_TRANSLATE_NOOP("nimbrel::Conversions", "Southwest")},
    {236.26, 258.75, QT_TRANSLATE_NOOP("nimbrel::Conversions", "West Southwest")},
    {258.76, 281.25, QT_TRANSLATE_NOOP("nimbrel::Conversions", "West")},
    {281.26, 303.75, QT_TRANSLATE_NOOP("nimbrel::Conversions", "West Northwest")},
    {303.76, 326.25, QT_TRANSLATE_NOOP("nimbrel::Conversions", "Northwest")},
    {326.26, 348.75, QT_TRANSLATE_NOOP("nimbrel::Conversions", "North Northwest")},
    {348.76, 360, QT_TRANSLATE_NOOP("nimbrel::Conversions", "North")},
}};

const Unit* findUnit(const QString& item) {
    for (const Unit& unit : unitTable())
        if (item == QString::fromUtf8(unit.item))
            return &unit;
    return nullptr;
}

void convertDirection(PageOutcome& outcome, const QString& typed, double bearing) {
    const QString point = compassPoint(bearing);
    if (!point.isEmpty())
        outcome.write(resultLabels[0],
                      QCoreApplication::translate("nimbrel::Conversions", "%1 degrees points to %2")
                          .arg(typed, point));
}

// Every line is worked out before any is written, so a value too large for double precision
// leaves the labels empty instead of half filled.
void convertUnit(PageOutcome& outcome, const Unit& unit, const QString& typed, double x,
                 const QLocale& locale) {
    QStringList sentences;
    double firstResult = 0;
    for (const Line& line : unit.lines) {
        const double value = line.value(line.source == Source::Typed ? x : firstResult);
        if (!std::isfinite(value)) {
            outcome.fail(QCoreApplication::translate("nimbrel::Conversions",
                                                     "The value is too large to convert."));
            return;
        }
        const QString number = formatNumber(value, line.pattern, locale);
        if (sentences.isEmpty())
            firstResult = readNumber(number, locale).value_or(value);
        sentences.append(typed + translated(line.leadIn) + number + translated(line.suffix));
    }
    for (qsizetype i = 0; i < sentences.size(); ++i)
        outcome.write(resultLabels[i], sentences[i]);
}

} // namespace

const QStringList& conversionUnits() {
    static const QStringList units{QT_TRANSLATE_NOOP("nimbrel::Conversions", "Fahrenheit"),
                                   QT_TRANSLATE_NOOP("nimbrel::Conversions", "Celsius"),
                                   QT_TRANSLATE_NOOP("nimbrel::Conversions", "Kelvin"),
                                   QT_TRANSLATE_NOOP("nimbrel::Conversions", "Millibars"),
                                   QT_TRANSLATE_NOOP("nimbrel::Conversions", "Inches of Hg"),
                                   QT_TRANSLATE_NOOP("nimbrel::Conversions", "Pascals"),
                                   QT_TRANSLATE_NOOP("nimbrel::Conversions", "Inches"),
                                   QT_TRANSLATE_NOOP("nimbrel::Conversions", "Centimeters"),
                                   QT_TRANSLATE_NOOP("nimbrel::Conversions", "Millimeters"),
                                   QT_TRANSLATE_NOOP("nimbrel::Conversions", "MPH"),
                                   QT_TRANSLATE_NOOP("nimbrel::Conversions", "Knots"),
                                   QT_TRANSLATE_NOOP("nimbrel::Conversions", "Kilometers Per Hour"),
                                   QT_TRANSLATE_NOOP("nimbrel::Conversions", "Degree -> Direction"),
                                   QT_TRANSLATE_NOOP("nimbrel::Conversions", "Meters Per Second")};
    return units;
}

QString compassPoint(double bearing) {
    for (const Sector& sector : sectors)
        if (bearing >= sector.lower && bearing <= sector.upper)
            return translated(sector.name);
    return {};
}

PageOutcome convert(const QString& input, const QString& unit, const QLocale& locale) {
    PageOutcome outcome;
    for (const QString& label : resultLabels)
        outcome.write(label, QString());
    if (input.isEmpty()) {
        outcome.fail(
            QCoreApplication::translate("nimbrel::Conversions",
                                        "Please enter a value before hitting the Convert Button!"),
            QStringLiteral("txtInput"));
        return outcome;
    }
    const std::optional<double> x = readNumber(input, locale);
    if (!x) {
        outcome.fail(
            QCoreApplication::translate("nimbrel::Conversions", "Please enter a valid number!"));
        return outcome;
    }
    if (const Unit* found = findUnit(unit))
        convertUnit(outcome, *found, input, *x, locale);
    else if (unit == directionItem)
        convertDirection(outcome, input, *x);
    return outcome;
}

} // namespace nimbrel
