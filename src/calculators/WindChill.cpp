// SPDX-License-Identifier: MIT
#include "calculators/WindChill.h"

#include "numbers/NumberFormat.h"
#include "numbers/NumberReader.h"

#include <QCoreApplication>
#include <cmath>

namespace nimbrel::calculators {
namespace {

const QString speedBox = QStringLiteral("windspeed");
const QString temperatureBox = QStringLiteral("temperature");

// The wind chill index in °F from MPH, as the weather service computed it before 2001.
double windChillFahrenheit(double mph, double fahrenheit) {
    const double s = 3.71 * std::sqrt(mph) + 5.81;
    const double k = (s - 0.25 * mph) * 0.0817;
    return (fahrenheit - 91.4) * k + 91.4;
}

double windChillIn(UnitFamily units, double speed, double temperature) {
    if (units == UnitFamily::Fahrenheit)
        return windChillFahrenheit(speed, temperature);
    return (windChillFahrenheit(speed * 0.6214, temperature * 1.8 + 32) - 32) / 1.8;
}

} // namespace

widgets::PageOutcome windChill(const QString& speed, const QString& temperature, UnitFamily units,
                               const QLocale& locale) {
    const QString missing = QCoreApplication::translate(
        "nimbrel::calculators::WindChill",
        "Oops!  You must enter both a Wind Speed and Temperature value to calculate Wind Chill!");
    const QString notANumber = QCoreApplication::translate("nimbrel::calculators::WindChill",
                                                           "Please enter a valid number!");
    // Both boxes are tested for emptiness before either is tested for a number.
    if (speed.isEmpty())
        return widgets::failure(missing, speedBox);
    if (temperature.isEmpty())
        return widgets::failure(missing, temperatureBox);
    const std::optional<double> v = numbers::readNumber(speed, locale);
    if (!v)
        return widgets::failure(notANumber);
    const std::optional<double> t = numbers::readNumber(temperature, locale);
    if (!t)
        return widgets::failure(notANumber);
    // A negative speed has no square root.
    if (*v < 0)
        return widgets::failure(QCoreApplication::translate(
            "nimbrel::calculators::WindChill", "Please enter a Wind Speed of zero or more!"));

    const double chill = windChillIn(units, *v, *t);
    if (!std::isfinite(chill))
        return widgets::failure(QCoreApplication::translate(
            "nimbrel::calculators::WindChill",
            "Please enter realistic Wind Speed and Temperature values!"));
    const QStringView unit = units == UnitFamily::Fahrenheit ? u" °F" : u" °C";
    return widgets::written(
        QStringLiteral("windchill"),
        numbers::formatNumber(chill, numbers::NumberPattern::OneDecimal, locale, unit));
}

} // namespace nimbrel::calculators
