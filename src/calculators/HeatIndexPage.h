// SPDX-License-Identifier: MIT
#pragma once

#include "calculators/CalculatorControls.h"

#include <QWidget>

namespace nimbrel::desktop {
class MessageSink;
} // namespace nimbrel::desktop

namespace nimbrel::calculators {

// The Heat Index page: relative humidity and temperature, the heat index in °F and °C.
class HeatIndexPage : public QWidget {
    Q_OBJECT

public:
    explicit HeatIndexPage(desktop::MessageSink& messages, QWidget* parent = nullptr);

    void calculateClicked();
    void resetClicked();
    void fahrenheitOptionClicked();
    void celsiusOptionClicked();

    // Puts a humidity in percent computed elsewhere into the humidity box, with one decimal; the
    // results stay.
    void setHumidity(double percent);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildResults();
    void colourMarkers();
    void showUnit(const QString& unit);

    desktop::MessageSink& m_messages;
    QLineEdit* m_humidity = nullptr;
    QLineEdit* m_temperature = nullptr;
    QLabel* m_temperatureUnit = nullptr;
    QLabel* m_markerF = nullptr;
    QLabel* m_markerC = nullptr;
    QLabel* m_outF = nullptr;
    QLabel* m_outC = nullptr;
    UnitOptions m_units{};
};

} // namespace nimbrel::calculators
