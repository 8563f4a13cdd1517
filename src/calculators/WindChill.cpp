// SPDX-License-Identifier: MIT
#include "calculators/WindChill.h"

#include "calculators/PageFactors.h"
#include "numbers/NumberFormat.h"
#include "numbers/NumberReader.h"

#include <QCoreApplication>
#include <cmath>

namespace nimbrel::calculators {
namespace {

// The wind chill index in °F from MPH, as the weather service computed it before 2001.
double windChillFahrenheit(double mph, double fahrenheit) {
    const double s = 3.71 * std::sqrt(mph) + 5.81;
    const double k = (s - 0.25 * mph) * 0.0817;
    return (fahrenheit - 91.4) * k + 91.4;
}

double windChillIn(UnitFamily units, double speed, double temperature) {
    if (units == UnitFamily::Fahrenheit)
        return windChillFahrenheit(speed, temperature);
    return (windChillFahrenheit(speed * mphPerKmh, temperature * 1.8 + 32) - 32) / 1.8;
}

} // namespace

// The messages are looked up only when they are shown: a batch computes millions of wind chills.
widgets::PageResult<WindChill, WindChillBox> windChill(const QString& speed,
                                                       const QString& temperature, UnitFamily units,
                                                       const QLocale& locale) {
    using Problem = widgets::PageProblem<WindChillBox>;
    const auto missing = [](WindChillBox box) {
        return Problem{QCoreApplication::translate("nimbrel::calculators::WindChill",
                                                   "Oops!  You must enter both a Wind Speed and "
                                                   "Temperature value to calculate Wind Chill!"),
                       box};
    };
    const auto notANumber = [] {
        return Problem{QCoreApplication::translate("nimbrel::calculators::WindChill",
                                                   "Please enter a valid number!")};
    };
    // Both boxes are tested for emptiness before either is tested for a number.
    if (speed.isEmpty())
        return missing(WindChillBox::Speed);
    if (temperature.isEmpty())
        return missing(WindChillBox::Temperature);
    double v = 0;
    if (!numbers::readNumberInto(speed, locale, v))
        return notANumber();
    double t = 0;
    if (!numbers::readNumberInto(temperature, locale, t))
        return notANumber();
    // A negative speed has no square root.
    if (v < 0)
        return Problem{QCoreApplication::translate("nimbrel::calculators::WindChill",
                                                   "Please enter a Wind Speed of zero or more!")};

    const double chill = windChillIn(units, v, t);
    if (!std::isfinite(chill))
        return Problem{QCoreApplication::translate(
            "nimbrel::calculators::WindChill",
            "Please enter realistic Wind Speed and Temperature values!")};
    return WindChill{chill, units};
}

numbers::ShownNumber shownWindChill(const WindChill& chill) {
    return {chill.temperature, numbers::NumberPattern::OneDecimal,
            chill.units == UnitFamily::Fahrenheit ? QStringView(u" °F") : QStringView(u" °C")};
}

} // namespace nimbrel::calculators
