// SPDX-License-Identifier: MIT
#include "calculators/MoisturePage.h"

#include "calculators/Moisture.h"
#include "widgets/RoomForText.h"
#include "widgets/ShowProblem.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace nimbrel::calculators {

MoisturePage::MoisturePage(desktop::MessageSink& messages, QWidget* parent)
    : QWidget(parent), m_messages(messages) {
    const QFont bold = desktop::arialFont(9.75, desktop::Bold);
    m_dry = makeCaptionedBox(this, {"Label32", tr("Dry Bulb Temp:"), {60, 120, 1515, 255}},
                             {"txtDry", "", {1740, 120, 615, 285}});
    m_dryUnit =
        widgets::makeResultLabel(this, "dryunit", tr("Dry bulb unit"), bold, {2400, 120, 315, 255});
    widgets::keepRoomFor(m_dryUnit, {tr("°F"), tr("°C")});
    makeRoomForReading(m_dry, m_dryUnit);
    m_wet = makeCaptionedBox(this, {"Label31", tr("Wet Bulb Temp:"), {60, 480, 1575, 255}},
                             {"txtWet", "", {1740, 480, 615, 285}});
    m_wetUnit =
        widgets::makeResultLabel(this, "wetunit", tr("Wet bulb unit"), bold, {2400, 480, 435, 255});
    widgets::keepRoomFor(m_wetUnit, {tr("°F"), tr("°C")});
    makeRoomForReading(m_wet, m_wetUnit);
    m_pressure = makeCaptionedBox(this, {"Label23", tr("Station Pressure:"), {60, 840, 1635, 255}},
                                  {"txtPressure", "", {1740, 840, 615, 285}});
    m_pressureUnit = widgets::makeResultLabel(this, "pressunit", tr("Station pressure unit"), bold,
                                              {2400, 840, 855, 255});
    widgets::keepRoomFor(m_pressureUnit, {tr("In. Hg"), tr("millibars")});
    makeRoomForReading(m_pressure, m_pressureUnit);
    buildResults();

    m_units = makeUnitOptions(this, "Frame3", {3240, 0, 1395, 675},
                              {"optF2", tr("°F/In. of Hg"), {60, 180, 1305, 225}},
                              {"optC2", tr("°C/Millibars"), {60, 420, 1305, 225}});
    connect(m_units.fahrenheit, &QRadioButton::clicked, this, &MoisturePage::optF2Clicked);
    connect(m_units.celsius, &QRadioButton::clicked, this, &MoisturePage::optC2Clicked);
    const CalculatorButtons buttons = makeCalculatorButtons(this, "Command6", "Command1");
    connect(buttons.calculate, &QPushButton::clicked, this, &MoisturePage::calculateClicked);
    connect(buttons.reset, &QPushButton::clicked, this, &MoisturePage::resetClicked);
}

void MoisturePage::buildResults() {
    const QFont bold = desktop::arialFont(9.75, desktop::Bold);
    widgets::makeLabel(this, "Label30", tr("Relative Humidity:"), bold, {60, 1380, 1755, 255});
    m_humidity = widgets::makeResultLabel(this, "lblRel", tr("Relative humidity"), bold,
                                          {1920, 1380, 675, 255});
    widgets::makeLabel(this, "Label26", tr("Dewpoint Temp:"), bold, {60, 1680, 1635, 255});
    m_dewpoint =
        widgets::makeResultLabel(this, "lblDew1", tr("Dewpoint"), bold, {1920, 1680, 675, 255});
    widgets::letMouseCopy(m_humidity);
    widgets::letMouseCopy(m_dewpoint);
}

void MoisturePage::calculateClicked() {
    const auto result =
        psychrometric(m_dry->text(), m_wet->text(), m_pressure->text(), m_units.selected());
    if (const Moisture* moisture = widgets::valuesOf(result)) {
        m_dewpoint->setText(numbers::formatNumber(shownDewpoint(*moisture)));
        m_humidity->setText(numbers::formatNumber(shownMoistureHumidity(moisture->humidity)));
        Q_EMIT humidityCalculated(moisture->humidity);
        return;
    }
    widgets::showProblem(this, *widgets::problemOf(result), m_messages);
}

// The humidity already handed to the Heat Index page stays there.
void MoisturePage::resetClicked() {
    m_humidity->clear();
    m_dewpoint->clear();
    m_dry->clear();
    m_wet->clear();
    m_pressure->clear();
}

void MoisturePage::optF2Clicked() {
    showUnits(tr("°F"), tr("In. Hg"));
}

void MoisturePage::optC2Clicked() {
    showUnits(tr("°C"), tr("millibars"));
}

void MoisturePage::showUnits(const QString& temperatureUnit, const QString& pressureUnit) {
    m_dryUnit->setText(temperatureUnit);
    m_wetUnit->setText(temperatureUnit);
    m_pressureUnit->setText(pressureUnit);
}

} // namespace nimbrel::calculators
