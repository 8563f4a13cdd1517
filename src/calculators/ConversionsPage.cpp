// SPDX-License-Identifier: MIT
#include "calculators/ConversionsPage.h"

#include "calculators/Conversions.h"
#include "widgets/Controls.h"
#include "widgets/ShowProblem.h"

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace nimbrel::calculators {

ConversionsPage::ConversionsPage(desktop::MessageSink& messages, QWidget* parent)
    : QWidget(parent), m_messages(messages) {
    buildInputFrame();
    buildResults();
}

void ConversionsPage::buildInputFrame() {
    QFrame* frame = widgets::makeFrame(this, "Frame7", {0, 0, 4635, 915});
    widgets::makeLabel(frame, "Label17", tr("In:"), desktop::arialFont(9.75, desktop::Bold),
                       {120, 180, 315, 255});
    m_input =
        widgets::makeTextBox(frame, "txtInput", tr("Value to convert"), {420, 180, 1095, 285});
    m_unitIn = widgets::makeLabel(frame, "lblTempUnitIn", {},
                                  desktop::arialFont(9.75, desktop::Bold), {1620, 180, 555, 255});
    QLabel* prompt = widgets::makeLabel(frame, "Label14", tr("Select an input Unit:"),
                                        desktop::arialFont(9.75, desktop::Bold | desktop::Italic),
                                        {2340, 180, 2055, 255});

    m_units = widgets::makeDropDown(frame, QStringLiteral("Conversions"), tr("Input unit"), false,
                                    desktop::arialFont(8.25), {2340, 480, 2175, 330});
    // The list shows each unit in the user's language; the page converts by its English name.
    for (const QString& unit : conversionUnits())
        m_units->addItem(QCoreApplication::translate("nimbrel::calculators::Conversions",
                                                     unit.toUtf8().constData()),
                         unit);
    m_units->setCurrentIndex(-1);
    m_units->setMaxVisibleItems(static_cast<int>(conversionUnits().size()));
    prompt->setBuddy(m_units);

    QPushButton* convertButton =
        widgets::makeButton(frame, "TempConv", tr("Convert"), {120, 540, 855, 315});
    connect(convertButton, &QPushButton::clicked, this, &ConversionsPage::convertClicked);
    QPushButton* resetButton =
        widgets::makeButton(frame, "Command11", tr("Reset"), {960, 540, 855, 315});
    connect(resetButton, &QPushButton::clicked, this, &ConversionsPage::resetClicked);
}

void ConversionsPage::buildResults() {
    const int widths[3] = {4455, 4515, 4455};
    for (int i = 0; i < 3; ++i) {
        m_out[i] = widgets::makeResultLabel(
            this, QStringLiteral("lblOut%1").arg(i + 1), tr("Conversion result %1").arg(i + 1),
            desktop::arialFont(9.75), {120, 960 + 240 * i, widths[i], 255});
    }
    QPushButton* copyButton =
        widgets::makeButton(this, "Command2", tr("Copy to Clipboard"), {3000, 1920, 1635, 315});
    connect(copyButton, &QPushButton::clicked, this, &ConversionsPage::copyClicked);
}

void ConversionsPage::selectUnit(const QString& item) {
    m_units->setCurrentIndex(
        m_units->findData(item, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void ConversionsPage::convertClicked() {
    const QString unit = m_units->currentData().toString();
    const auto result = convert(m_input->text(), unit);
    for (QLabel* label : m_out)
        label->clear();
    if (const ConvertedLines* lines = widgets::valuesOf(result)) {
        for (qsizetype i = 0; i < lines->size(); ++i)
            m_out[i]->setText(lines->at(i));
        return;
    }
    widgets::showProblem(
        this, *widgets::problemOf(result), [this](ConversionsBox) { return m_input; }, m_messages);
}

void ConversionsPage::resetClicked() {
    m_unitIn->clear();
    m_input->clear();
    for (QLabel* label : m_out)
        label->clear();
}

void ConversionsPage::copyClicked() {
    const QString text = m_out[0]->text() + u' ' + m_out[1]->text() + u' ' + m_out[2]->text();
    QGuiApplication::clipboard()->setText(text);
}

} // namespace nimbrel::calculators
