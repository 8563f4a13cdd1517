// SPDX-License-Identifier: MIT
#pragma once

#include "calculators/CalculatorControls.h"

#include <QWidget>

namespace nimbrel {

class MessageSink;

// The Wind Chill page: wind speed and temperature, the wind-chill temperature.
class WindChillPage : public QWidget {
    Q_OBJECT

public:
    explicit WindChillPage(MessageSink& messages, QWidget* parent = nullptr);

    void calculateClicked();
    void resetClicked();
    void fOptionClicked();
    void cOptionClicked();

private:
    void showUnits(const QString& speedUnit, const QString& temperatureUnit);

    MessageSink& m_messages;
    QLineEdit* m_speed = nullptr;
    QLineEdit* m_temperature = nullptr;
    QLabel* m_speedUnit = nullptr;
    QLabel* m_temperatureUnit = nullptr;
    QLabel* m_windChill = nullptr;
    UnitOptions m_units{};
};

} // namespace nimbrel
