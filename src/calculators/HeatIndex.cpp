// SPDX-License-Identifier: MIT
#include "calculators/HeatIndex.h"

#include "numbers/NumberFormat.h"
#include "numbers/NumberReader.h"

#include <QCoreApplication>
#include <cmath>

namespace nimbrel::calculators {
namespace {

double square(double x) {
    return x * x;
}

// The weather service's regression in °F, evaluated term by term in this order: the last digit of
// some results depends on it.
double heatIndexFahrenheit(double t, double h) {
    double a = t * 2.04901523 - 42.379;
    a = a + h * 10.14333127;
    a = a - h * (t * 0.22475541);
    a = a - square(t) * 0.00683783;
    a = a - square(h) * 0.05481717;
    a = a + h * (square(t) * 0.00122874);
    a = a + (t * 0.00085282) * square(h);
    return a - square(h) * (square(t) * 0.00000199);
}

} // namespace

widgets::PageResult<HeatIndex, HeatIndexBox> heatIndex(const QString& humidity,
                                                       const QString& temperature, UnitFamily unit,
                                                       const QLocale& locale) {
    using Problem = widgets::PageProblem<HeatIndexBox>;
    const auto missing = [](HeatIndexBox box) {
        return Problem{
            QCoreApplication::translate("nimbrel::calculators::HeatIndex",
                                        "Oops!  You must enter a Relative Humidity "
                                        "Value and Temperature to calculate Heat Index!"),
            box};
    };
    const auto notANumber = [] {
        return Problem{QCoreApplication::translate("nimbrel::calculators::HeatIndex",
                                                   "Please enter a valid number!")};
    };
    // The humidity is tested completely before the temperature.
    if (humidity.isEmpty())
        return missing(HeatIndexBox::Humidity);
    const std::optional<double> h = numbers::readNumber(humidity, locale);
    if (!h)
        return notANumber();
    if (temperature.isEmpty())
        return missing(HeatIndexBox::Temperature);
    const std::optional<double> t = numbers::readNumber(temperature, locale);
    if (!t)
        return notANumber();
    if (*h < 0 || *h > 100)
        return Problem{QCoreApplication::translate("nimbrel::calculators::HeatIndex",
                                                   "Please enter a realistic humidity value!")};

    const double fahrenheit = unit == UnitFamily::Fahrenheit ? *t : *t * 1.8 + 32;
    const double index = heatIndexFahrenheit(fahrenheit, *h);
    const double celsius = (index - 32) / 1.8;
    // The squares of a huge temperature overflow.
    if (!std::isfinite(index) || !std::isfinite(celsius))
        return Problem{QCoreApplication::translate("nimbrel::calculators::HeatIndex",
                                                   "Please enter a realistic temperature value!")};
    // Entered in °C, the °F figure is worked back from the °C one.
    if (unit == UnitFamily::Celsius)
        return HeatIndex{1.8 * celsius + 32, celsius, unit};
    return HeatIndex{index, celsius, unit};
}

numbers::ShownNumber shownHeatIndex(double index) {
    return {index, numbers::NumberPattern::OneDecimal};
}

} // namespace nimbrel::calculators
