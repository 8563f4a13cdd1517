// SPDX-License-Identifier: MIT
#include "calculators/HeatIndexPage.h"

#include "calculators/HeatIndex.h"
#include "numbers/NumberFormat.h"
#include "widgets/PaletteShades.h"
#include "widgets/RoomForText.h"
#include "widgets/ShowProblem.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace nimbrel::calculators {
namespace {

// The markers' dark blue, kept wherever it reads.
const QColor markerBlue(0, 0, 192);

// Points at the row of the unit the temperature was entered in.
QLabel* makeMarker(QWidget* page, const char* name, const QString& shows, int top) {
    // Takes the page's own font, unlike the bold results. The colour is left to colourMarkers,
    // which needs both markers to exist.
    return widgets::makeResultLabel(page, name, shows, page->font(), {1380, top, 255, 255});
}

QLabel* makeResult(QWidget* page, const char* name, const QString& shows, int top) {
    QLabel* result = widgets::makeResultLabel(
        page, name, shows, desktop::arialFont(9.75, desktop::Bold), {1680, top, 555, 255});
    // The two results stand one above the other with one decimal each, so right alignment ends
    // them at the same edge, next to their units.
    result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    widgets::letMouseCopy(result);
    return result;
}

} // namespace

// Builds the controls and wires them to the handlers. Calculate passes the typed texts and the
// chosen unit to heatIndex and writes either both results and one marker, or a problem message.
// The unit options go through showUnit, which drops results that belong to the other unit. The
// labels and boxes the handlers use are created here or in buildResults and stay the same for the
// life of the page; only their texts and colours change.
HeatIndexPage::HeatIndexPage(desktop::MessageSink& messages, QWidget* parent)
    : QWidget(parent), m_messages(messages) {
    const QFont bold = desktop::arialFont(9.75, desktop::Bold);
    m_humidity = makeCaptionedBox(this, {"Label6", tr("Humidity:"), {60, 120, 1035, 255}},
                                  {"RH", "", {1440, 120, 735, 285}});
    // The percent label needs no member because its text stays the same, unlike the temperature
    // unit below.
    makeRoomForReading(m_humidity, widgets::makeLabel(this, "Label5", tr("%"),
                                                      desktop::arialFont(11.25, desktop::Bold),
                                                      {2220, 120, 225, 255}));
    m_temperature = makeCaptionedBox(this, {"Label7", tr("Temperature:"), {60, 480, 1395, 255}},
                                     {"temp", "", {1440, 480, 735, 285}});
    m_temperatureUnit = widgets::makeResultLabel(this, "tempunit", tr("Temperature unit"), bold,
                                                 {2220, 480, 435, 255});
    // Both texts are named because showUnit swaps one for the other while the page is in use.
    widgets::keepRoomFor(m_temperatureUnit, {tr("°F"), tr("°C")});
    makeRoomForReading(m_temperature, m_temperatureUnit);
    // Creates the markers that colourMarkers dereferences, so it has to run before the page can be
    // shown.
    buildResults();

    m_units = makeUnitOptions(this, "Frame4", {3300, 0, 1335, 675},
                              {"FahrenheitOption", tr("Fahrenheit"), {60, 180, 1215, 225}},
                              {"CelsiusOption", tr("Celsius"), {60, 420, 975, 225}});
    // The clicked signal comes from a press or from click(), but not from setChecked(). Selecting
    // a unit with setChecked() would leave the unit label and the old results as they were.
    connect(m_units.fahrenheit, &QRadioButton::clicked, this,
            &HeatIndexPage::fahrenheitOptionClicked);
    connect(m_units.celsius, &QRadioButton::clicked, this, &HeatIndexPage::celsiusOptionClicked);
    const CalculatorButtons buttons = makeCalculatorButtons(this, "Command7", "Command8");
    connect(buttons.calculate, &QPushButton::clicked, this, &HeatIndexPage::calculateClicked);
    connect(buttons.reset, &QPushButton::clicked, this, &HeatIndexPage::resetClicked);
}

// Lays out one row for each unit, with marker, figure and unit sharing the same top value: 1080
// for °F and 1380 for °C. A change to one of these numbers has to be made to all three parts of
// the row.
void HeatIndexPage::buildResults() {
    const QFont bold = desktop::arialFont(9.75, desktop::Bold);
    widgets::makeLabel(this, "Label1", tr("Heat Index:"), bold, {60, 1020, 1155, 255});
    m_markerF = makeMarker(this, "optf", tr("Temperature entered in °F"), 1080);
    m_outF = makeResult(this, "outf", tr("Heat index in °F"), 1080);
    widgets::makeLabel(this, "Label8", tr("°F"), bold, {2280, 1080, 255, 255});
    m_markerC = makeMarker(this, "optc", tr("Temperature entered in °C"), 1380);
    m_outC = makeResult(this, "outc", tr("Heat index in °C"), 1380);
    widgets::makeLabel(this, "Label9", tr("°C"), bold, {2280, 1380, 255, 255});
}

// Only the text colour is the markers' own: the rest of their palette follows the page's. The
// page lies over the tab strip's page area, whose colour the style mixes from the palette's: the
// markers are measured against what is painted behind them.
void HeatIndexPage::colourMarkers() {
    QPalette markerPalette;
    // Both backgrounds go into one call, so the two markers share a single shade that is measured
    // against each of them.
    markerPalette.setColor(QPalette::WindowText,
                           widgets::shadeWithContrast(markerBlue,
                                                      {widgets::paintedBehind(m_markerF),
                                                       widgets::paintedBehind(m_markerC)},
                                                      widgets::readableContrast));
    m_markerF->setPalette(markerPalette);
    m_markerC->setPalette(markerPalette);
}

void HeatIndexPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A theme change can alter what lies behind the markers, so the shade is worked out again.
    // Setting the markers' palettes sends the palette event to the labels and not to this page, so
    // this does not call itself in a loop.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        colourMarkers();
}

// What lies behind the page is known once it is in place.
void HeatIndexPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Runs at each show, so a background that changed while the page was hidden is measured again.
    colourMarkers();
}

void HeatIndexPage::calculateClicked() {
    const auto result = heatIndex(m_humidity->text(), m_temperature->text(), m_units.selected());
    // A null pointer means that the result holds a problem. The labels are written only when there
    // are values.
    if (const HeatIndex* index = widgets::valuesOf(result)) {
        const bool fahrenheit = index->entered == UnitFamily::Fahrenheit;
        m_outF->setText(numbers::formatNumber(shownHeatIndex(index->fahrenheit)));
        m_outC->setText(numbers::formatNumber(shownHeatIndex(index->celsius)));
        // Exactly one marker gets text. The choice comes from the result's own unit, so it matches
        // the figures beside it.
        m_markerF->setText(fahrenheit ? heatIndexMarker : QString());
        m_markerC->setText(fahrenheit ? QString() : heatIndexMarker);
        return;
    }
    widgets::showProblem(
        this, *widgets::problemOf(result),
        [this](HeatIndexBox box) {
            // Every box other than Humidity leads to the temperature field, so a new HeatIndexBox
            // value would need its own branch here.
            return box == HeatIndexBox::Humidity ? m_humidity : m_temperature;
        },
        m_messages);
}

// Empties both inputs and all that was calculated from them. The selected unit and its label stay
// as they are.
void HeatIndexPage::resetClicked() {
    m_humidity->clear();
    m_temperature->clear();
    m_outF->clear();
    m_outC->clear();
    m_markerF->clear();
    m_markerC->clear();
}

void HeatIndexPage::fahrenheitOptionClicked() {
    showUnit(tr("°F"));
}

void HeatIndexPage::celsiusOptionClicked() {
    showUnit(tr("°C"));
}

// The typed values stay and are read in the new unit; the results and markers no longer match.
void HeatIndexPage::showUnit(const QString& unit) {
    // This also happens when the unit already selected is clicked again, since a radio button
    // emits clicked then too.
    m_outF->clear();
    m_outC->clear();
    m_markerF->clear();
    m_markerC->clear();
    m_temperatureUnit->setText(unit);
}

void HeatIndexPage::setHumidity(double percent) {
    // The box holds the rounded text, and Calculate reads that text back: 54.26 becomes 54.3, and
    // the heat index is worked out from 54.3.
    m_humidity->setText(numbers::formatNumber(percent, numbers::NumberPattern::OneDecimal));
}

} // namespace nimbrel::calculators
