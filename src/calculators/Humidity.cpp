// SPDX-License-Identifier: MIT
#include "calculators/Humidity.h"

#include "numbers/NumberFormat.h"
#include "numbers/NumberReader.h"

#include <QCoreApplication>
#include <cmath>

namespace nimbrel::calculators {
namespace {

const QString temperatureBox = QStringLiteral("txtRHTemp");
const QString dewpointBox = QStringLiteral("txtRHDew");

double toCelsius(double value, UnitFamily units) {
    const double factor = 5.0 / 9.0;
    return units == UnitFamily::Fahrenheit ? (value - 32) * factor : value;
}

// Saturation vapour pressure in hectopascals. At -237.7 °C and below the exponent's divisor is
// zero or negative and the formula means nothing; far above, the power overflows.
std::optional<double> saturationPressure(double celsius) {
    const double divisor = celsius + 237.7;
    if (!(divisor > 0))
        return std::nullopt;
    const double pressure = std::pow(10.0, celsius * 7.5 / divisor) * 6.11;
    if (!std::isfinite(pressure))
        return std::nullopt;
    return pressure;
}

} // namespace

std::optional<double> relativeHumidityPercent(double temperatureC, double dewpointC) {
    const std::optional<double> es = saturationPressure(temperatureC);
    const std::optional<double> e = saturationPressure(dewpointC);
    if (!es || *es == 0 || !e)
        return std::nullopt;
    return (*e / *es) * 100;
}

widgets::PageOutcome relativeHumidity(const QString& temperature, const QString& dewpoint,
                                      UnitFamily units, const QLocale& locale) {
    const QString notANumber =
        QCoreApplication::translate("nimbrel::calculators::Humidity", "Please enter a number");
    const std::optional<double> t = numbers::readNumber(temperature, locale);
    if (!t)
        return widgets::failure(notANumber, temperatureBox, true);
    const std::optional<double> d = numbers::readNumber(dewpoint, locale);
    if (!d)
        return widgets::failure(notANumber, dewpointBox, true);
    if (*t < *d)
        return widgets::failure(
            QCoreApplication::translate("nimbrel::calculators::Humidity",
                                        "It is extremely rare to see the air temperature less than "
                                        "the dewpoint temperature. Please enter another value."),
            dewpointBox, true);

    // Just above -237.7 °C the saturation pressure underflows to zero and the ratio is undefined.
    const std::optional<double> es = saturationPressure(toCelsius(*t, units));
    if (!es || *es == 0)
        return widgets::failure(
            QCoreApplication::translate("nimbrel::calculators::Humidity",
                                        "The temperature is out of range for this calculation. "
                                        "Please enter another value."),
            temperatureBox, true);
    const std::optional<double> e = saturationPressure(toCelsius(*d, units));
    if (!e)
        return widgets::failure(
            QCoreApplication::translate("nimbrel::calculators::Humidity",
                                        "The dewpoint is out of range for this calculation. Please "
                                        "enter another value."),
            dewpointBox, true);
    const double humidity = (*e / *es) * 100;
    return widgets::written(
        QStringLiteral("lblRH"),
        numbers::formatNumber(humidity, numbers::NumberPattern::TwoDigits, locale, u"%"));
}

} // namespace nimbrel::calculators
