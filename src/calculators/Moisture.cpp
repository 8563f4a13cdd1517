// SPDX-License-Identifier: MIT
#include "calculators/Moisture.h"

#include "calculators/PageFactors.h"
#include "numbers/NumberFormat.h"
#include "numbers/NumberReader.h"

#include <QCoreApplication>
#include <cmath>

namespace nimbrel::calculators {
namespace {

struct Readings {
    double dryKelvin;
    double wetKelvin;
    double millibars;
};

Readings inKelvinAndMillibars(double dry, double wet, double pressure, UnitFamily units) {
    if (units == UnitFamily::Fahrenheit)
        return {(dry - 32) / 1.8 + 273.15, (wet - 32) / 1.8 + 273.15,
                pressure / inchesOfMercuryPerMillibar};
    return {dry + 273.15, wet + 273.15, pressure};
}

double saturationPressure(double kelvin) {
    return std::exp(21.4 - (5351 / kelvin));
}

widgets::PageProblem<widgets::NoBox> problem(const char* text) {
    return {QCoreApplication::translate("nimbrel::calculators::Moisture", text)};
}

widgets::PageResult<Moisture> moisture(double dewpointCelsius, double humidity, UnitFamily units) {
    const double dewpoint =
        units == UnitFamily::Fahrenheit ? dewpointCelsius * 1.8 + 32 : dewpointCelsius;
    if (!std::isfinite(dewpoint) || !std::isfinite(humidity))
        return problem(QT_TRANSLATE_NOOP("nimbrel::calculators::Moisture",
                                         "Sorry, these values are out of range for this "
                                         "calculation!"));
    return Moisture{dewpoint, units, humidity};
}

} // namespace

widgets::PageResult<Moisture> psychrometric(const QString& dryBulb, const QString& wetBulb,
                                            const QString& pressure, UnitFamily units,
                                            const QLocale& locale) {
    const std::optional<double> d = numbers::readNumber(dryBulb, locale);
    if (!d)
        return problem(QT_TRANSLATE_NOOP("nimbrel::calculators::Moisture",
                                         "Please enter a valid Dry Bulb Temperature!"));
    const std::optional<double> w = numbers::readNumber(wetBulb, locale);
    if (!w)
        return problem(QT_TRANSLATE_NOOP("nimbrel::calculators::Moisture",
                                         "Please enter a valid Wet Bulb Temperature!"));
    const std::optional<double> p = numbers::readNumber(pressure, locale);
    if (!p)
        return problem(QT_TRANSLATE_NOOP("nimbrel::calculators::Moisture",
                                         "Please enter a valid Station Pressure!"));

    const auto [kd, kw, mb] = inKelvinAndMillibars(*d, *w, *p, units);
    if (kw > kd)
        return problem(QT_TRANSLATE_NOOP("nimbrel::calculators::Moisture",
                                         "Sorry, the Wet Bulb Temperature can not be greater then "
                                         "the Dry Bulb Temperature!"));
    const double es = saturationPressure(kd);
    const double ew = saturationPressure(kw);
    // At absolute zero and below the saturation pressure means nothing; a few kelvin above it
    // underflows to zero.
    if (!(kw > 0 && ew > 0))
        return problem(
            QT_TRANSLATE_NOOP("nimbrel::calculators::Moisture",
                              "Sorry, the Wet Bulb Temperature is too low for this calculation!"));
    const double e = ew - mb * ((kd - kw) / 1555);
    if (!std::isfinite(e))
        return problem(QT_TRANSLATE_NOOP("nimbrel::calculators::Moisture",
                                         "Sorry, these values are out of range for this "
                                         "calculation!"));
    // No air holds a vapour pressure of zero or less: there is no dewpoint to find.
    if (e <= 0)
        return problem(QT_TRANSLATE_NOOP("nimbrel::calculators::Moisture",
                                         "Sorry, the Wet Bulb Temperature is too far below the "
                                         "Dry Bulb Temperature to calculate a dewpoint!"));
    const double dewpointCelsius = 5351 / (21.4 - std::log(e)) - 273.15;
    return moisture(dewpointCelsius, 100 * (e / es), units);
}

numbers::ShownNumber shownDewpoint(const Moisture& moisture) {
    return {moisture.dewpoint, numbers::NumberPattern::OneDecimal,
            moisture.units == UnitFamily::Fahrenheit ? QStringView(u"°F") : QStringView(u"°C")};
}

numbers::ShownNumber shownMoistureHumidity(double humidity) {
    return {humidity, numbers::NumberPattern::OneDecimal, u"%"};
}

} // namespace nimbrel::calculators
