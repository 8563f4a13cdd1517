// SPDX-License-Identifier: MIT
#include "calculators/HumidityPage.h"

#include "calculators/Humidity.h"
#include "numbers/NumberFormat.h"
#include "widgets/RoomForText.h"
#include "widgets/ShowProblem.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace nimbrel::calculators {

HumidityPage::HumidityPage(desktop::MessageSink& messages, QWidget* parent)
    : QWidget(parent), m_messages(messages) {
    const QFont bold = desktop::arialFont(9, desktop::Bold);
    m_temperature = makeCaptionedBox(this, {"Label20", tr("Temperature:"), {60, 120, 1395, 255}},
                                     {"txtRHTemp", "", {1440, 120, 915, 285}});
    m_temperatureUnit = widgets::makeResultLabel(this, "lbltemp", tr("Temperature unit"), bold,
                                                 {2400, 120, 795, 255});
    widgets::keepRoomFor(m_temperatureUnit, {tr("°F"), tr("°C")});
    makeRoomForReading(m_temperature, m_temperatureUnit);
    m_dewpoint = makeCaptionedBox(this, {"Label21", tr("Dewpoint:"), {60, 480, 1155, 255}},
                                  {"txtRHDew", "", {1440, 480, 915, 285}});
    m_dewpointUnit =
        widgets::makeResultLabel(this, "lbldew", tr("Dewpoint unit"), bold, {2400, 480, 975, 255});
    widgets::keepRoomFor(m_dewpointUnit, {tr("°F"), tr("°C")});
    makeRoomForReading(m_dewpoint, m_dewpointUnit);
    widgets::makeLabel(this, "Label22", tr("Relative Humidity:"),
                       desktop::arialFont(9.75, desktop::Bold), {60, 1320, 1815, 255});
    m_humidity = widgets::makeResultLabel(this, "lblRH", tr("Relative humidity"), bold,
                                          {1980, 1320, 1095, 255});
    widgets::letMouseCopy(m_humidity);

    m_units = makeUnitOptions(this, "Frame2", {3300, 0, 1335, 615},
                              {"optF1", tr("Fahrenheit"), {60, 130, 1215, 225}},
                              {"optC1", tr("Celsius"), {60, 360, 975, 225}});
    connect(m_units.fahrenheit, &QRadioButton::clicked, this, &HumidityPage::optF1Clicked);
    connect(m_units.celsius, &QRadioButton::clicked, this, &HumidityPage::optC1Clicked);
    // The button named ResetRH is the one that calculates.
    const CalculatorButtons buttons = makeCalculatorButtons(this, "ResetRH", "Command_RH");
    connect(buttons.calculate, &QPushButton::clicked, this, &HumidityPage::calculateClicked);
    connect(buttons.reset, &QPushButton::clicked, this, &HumidityPage::resetClicked);
}

void HumidityPage::calculateClicked() {
    showResult(relativeHumidity(m_temperature->text(), m_dewpoint->text(), m_units.selected()));
}

void HumidityPage::showResult(const HumidityResult& result) {
    if (const double* percent = widgets::valuesOf(result)) {
        m_humidity->setText(numbers::formatNumber(shownHumidity(*percent)));
        return;
    }
    widgets::showProblem(
        this, *widgets::problemOf(result),
        [this](HumidityBox box) {
            return box == HumidityBox::Temperature ? m_temperature : m_dewpoint;
        },
        m_messages);
}

void HumidityPage::resetClicked() {
    m_temperature->clear();
    m_dewpoint->clear();
    m_humidity->clear();
}

void HumidityPage::optF1Clicked() {
    showUnit(tr("°F"));
}

void HumidityPage::optC1Clicked() {
    showUnit(tr("°C"));
}

// The boxes show the values as typed numbers of the user's locale, whole degrees without
// decimals; the humidity is worked out from the values themselves.
void HumidityPage::calculateInCelsius(double temperature, double dewpoint) {
    const auto typed = [](double value) {
        const bool whole = value == std::floor(value);
        return numbers::formatNumber(value, whole ? numbers::NumberPattern::Whole
                                                  : numbers::NumberPattern::OneDecimal);
    };
    m_units.celsius->click();
    m_temperature->setText(typed(temperature));
    m_dewpoint->setText(typed(dewpoint));
    showResult(relativeHumidity(temperature, dewpoint, UnitFamily::Celsius));
}

void HumidityPage::showUnit(const QString& unit) {
    m_temperatureUnit->setText(unit);
    m_dewpointUnit->setText(unit);
}

} // namespace nimbrel::calculators
