// SPDX-License-Identifier: MIT
#pragma once

#include "calculators/CalculatorControls.h"

#include <QWidget>

namespace nimbrel::desktop {
class MessageSink;
} // namespace nimbrel::desktop

namespace nimbrel::calculators {

// The Wind Chill page: wind speed and temperature, the wind-chill temperature.
class WindChillPage : public QWidget {
    Q_OBJECT

public:
    explicit WindChillPage(desktop::MessageSink& messages, QWidget* parent = nullptr);

    void calculateClicked();
    void resetClicked();
    void fOptionClicked();
    void cOptionClicked();

private:
    void showUnits(const QString& speedUnit, const QString& temperatureUnit);

    desktop::MessageSink& m_messages;
    QLineEdit* m_speed = nullptr;
    QLineEdit* m_temperature = nullptr;
    QLabel* m_speedUnit = nullptr;
    QLabel* m_temperatureUnit = nullptr;
    QLabel* m_windChill = nullptr;
    UnitOptions m_units{};
};

} // namespace nimbrel::calculators
