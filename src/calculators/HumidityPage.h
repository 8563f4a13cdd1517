// SPDX-License-Identifier: MIT
#pragma once

#include "calculators/CalculatorControls.h"
#include "calculators/Humidity.h"

#include <QWidget>

namespace nimbrel::desktop {
class MessageSink;
} // namespace nimbrel::desktop

namespace nimbrel::calculators {

// The Humidity page: temperature and dewpoint, the relative humidity.
class HumidityPage : public QWidget {
    Q_OBJECT

public:
    explicit HumidityPage(desktop::MessageSink& messages, QWidget* parent = nullptr);

    void calculateClicked();
    void resetClicked();
    void optF1Clicked();
    void optC1Clicked();
    // Does what a user does with values from elsewhere: picks Celsius, types the two values and
    // presses Calculate.
    void calculateInCelsius(double temperature, double dewpoint);

private:
    void showResult(const HumidityResult& result);
    void showUnit(const QString& unit);

    desktop::MessageSink& m_messages;
    QLineEdit* m_temperature = nullptr;
    QLineEdit* m_dewpoint = nullptr;
    QLabel* m_temperatureUnit = nullptr;
    QLabel* m_dewpointUnit = nullptr;
    QLabel* m_humidity = nullptr;
    UnitOptions m_units{};
};

} // namespace nimbrel::calculators
