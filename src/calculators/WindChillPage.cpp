// SPDX-License-Identifier: MIT
#include "calculators/WindChillPage.h"

#include "calculators/WindChill.h"
#include "widgets/RoomForText.h"
#include "widgets/ShowProblem.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace nimbrel::calculators {

WindChillPage::WindChillPage(desktop::MessageSink& messages, QWidget* parent)
    : QWidget(parent), m_messages(messages) {
    const QFont bold = desktop::arialFont(9.75, desktop::Bold);
    m_speed = makeCaptionedBox(this, {"Label2", tr("Wind Speed:"), {60, 120, 1335, 255}},
                               {"windspeed", "", {1440, 120, 615, 285}});
    m_speedUnit = widgets::makeResultLabel(this, "windunit", tr("Wind speed unit"), bold,
                                           {2100, 120, 555, 255});
    widgets::keepRoomFor(m_speedUnit, {tr("MPH"), tr("km/h")});
    makeRoomForReading(m_speed, m_speedUnit);
    m_temperature = makeCaptionedBox(this, {"Label12", tr("Temperature:"), {60, 480, 1275, 255}},
                                     {"temperature", "", {1440, 480, 615, 285}});
    m_temperatureUnit = widgets::makeResultLabel(this, "tunit", tr("Temperature unit"), bold,
                                                 {2100, 480, 375, 255});
    widgets::keepRoomFor(m_temperatureUnit, {tr("°F"), tr("°C")});
    makeRoomForReading(m_temperature, m_temperatureUnit);
    widgets::makeLabel(this, "Label13", tr("Wind Chill:"), bold, {60, 1080, 1095, 255});
    m_windChill =
        widgets::makeResultLabel(this, "windchill", tr("Wind chill"), bold, {1320, 1080, 855, 255});
    m_windChill->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    widgets::letMouseCopy(m_windChill);

    m_units = makeUnitOptions(this, "Frame5", {3300, 0, 1335, 675},
                              {"FOption", tr("°F - MPH"), {60, 180, 1095, 225}},
                              {"COption", tr("°C - km/h"), {60, 420, 1095, 225}});
    connect(m_units.fahrenheit, &QRadioButton::clicked, this, &WindChillPage::fOptionClicked);
    connect(m_units.celsius, &QRadioButton::clicked, this, &WindChillPage::cOptionClicked);
    const CalculatorButtons buttons = makeCalculatorButtons(this, "Command4", "Command5");
    connect(buttons.calculate, &QPushButton::clicked, this, &WindChillPage::calculateClicked);
    connect(buttons.reset, &QPushButton::clicked, this, &WindChillPage::resetClicked);
}

void WindChillPage::calculateClicked() {
    const auto result = windChill(m_speed->text(), m_temperature->text(), m_units.selected());
    if (const WindChill* chill = widgets::valuesOf(result)) {
        m_windChill->setText(numbers::formatNumber(shownWindChill(*chill)));
        return;
    }
    widgets::showProblem(
        this, *widgets::problemOf(result),
        [this](WindChillBox box) { return box == WindChillBox::Speed ? m_speed : m_temperature; },
        m_messages);
}

void WindChillPage::resetClicked() {
    m_speed->clear();
    m_temperature->clear();
    m_windChill->clear();
}

void WindChillPage::fOptionClicked() {
    showUnits(tr("MPH"), tr("°F"));
}

void WindChillPage::cOptionClicked() {
    showUnits(tr("km/h"), tr("°C"));
}

// The typed values stay and are read in the new units; the result no longer matches them.
void WindChillPage::showUnits(const QString& speedUnit, const QString& temperatureUnit) {
    m_speedUnit->setText(speedUnit);
    m_temperatureUnit->setText(temperatureUnit);
    m_windChill->clear();
}

} // namespace nimbrel::calculators
