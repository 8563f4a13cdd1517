// SPDX-License-Identifier: MIT
#pragma once

#include "calculators/CalculatorControls.h"

#include <QWidget>

namespace nimbrel::desktop {
class MessageSink;
} // namespace nimbrel::desktop

namespace nimbrel::calculators {

// The Moisture page: dry bulb, wet bulb and station pressure, the dewpoint and relative humidity.
class MoisturePage : public QWidget {
    Q_OBJECT

public:
    explicit MoisturePage(desktop::MessageSink& messages, QWidget* parent = nullptr);

    void calculateClicked();
    void resetClicked();
    void optF2Clicked();
    void optC2Clicked();

Q_SIGNALS:
    // A calculation found this relative humidity, in percent.
    void humidityCalculated(double percent);

private:
    void buildResults();
    void showUnits(const QString& temperatureUnit, const QString& pressureUnit);

    desktop::MessageSink& m_messages;
    QLineEdit* m_dry = nullptr;
    QLineEdit* m_wet = nullptr;
    QLineEdit* m_pressure = nullptr;
    QLabel* m_dryUnit = nullptr;
    QLabel* m_wetUnit = nullptr;
    QLabel* m_pressureUnit = nullptr;
    QLabel* m_humidity = nullptr;
    QLabel* m_dewpoint = nullptr;
    UnitOptions m_units{};
};

} // namespace nimbrel::calculators
