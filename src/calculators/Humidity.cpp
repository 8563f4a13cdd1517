// SPDX-License-Identifier: MIT
#include "calculators/Humidity.h"

#include "numbers/NumberFormat.h"
#include "numbers/NumberReader.h"

#include <QCoreApplication>
#include <cmath>

namespace nimbrel::calculators {
namespace {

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

HumidityResult relativeHumidity(const QString& temperature, const QString& dewpoint,
                                UnitFamily units, const QLocale& locale) {
    const auto notANumber = [](HumidityBox box) {
        return widgets::PageProblem<HumidityBox>{
            QCoreApplication::translate("nimbrel::calculators::Humidity", "Please enter a number"),
            box, true};
    };
    const std::optional<double> t = numbers::readNumber(temperature, locale);
    if (!t)
        return notANumber(HumidityBox::Temperature);
    const std::optional<double> d = numbers::readNumber(dewpoint, locale);
    if (!d)
        return notANumber(HumidityBox::Dewpoint);
    return relativeHumidity(*t, *d, units);
}

HumidityResult relativeHumidity(double t, double d, UnitFamily units) {
    const auto problem = [](const char* text, HumidityBox box) {
        return widgets::PageProblem<HumidityBox>{
            QCoreApplication::translate("nimbrel::calculators::Humidity", text), box, true};
    };
    if (t < d)
        return problem(QT_TRANSLATE_NOOP("nimbrel::calculators::Humidity",
                                         "It is extremely rare to see the air temperature less "
                                         "than the dewpoint temperature. Please enter another "
                                         "value."),
                       HumidityBox::Dewpoint);
    // Just above -237.7 °C the saturation pressure underflows to zero and the ratio is undefined.
    const std::optional<double> es = saturationPressure(toCelsius(t, units));
    if (!es || *es == 0)
        return problem(QT_TRANSLATE_NOOP("nimbrel::calculators::Humidity",
                                         "The temperature is out of range for this calculation. "
                                         "Please enter another value."),
                       HumidityBox::Temperature);
    const std::optional<double> e = saturationPressure(toCelsius(d, units));
    if (!e)
        return problem(QT_TRANSLATE_NOOP("nimbrel::calculators::Humidity",
                                         "The dewpoint is out of range for this calculation. "
                                         "Please enter another value."),
                       HumidityBox::Dewpoint);
    return (*e / *es) * 100;
}

numbers::ShownNumber shownHumidity(double percent) {
    return {percent, numbers::NumberPattern::TwoDigits, u"%"};
}

} // namespace nimbrel::calculators
