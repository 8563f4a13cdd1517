// SPDX-License-Identifier: MIT
#include "calculators/SeverePage.h"

#include "calculators/Severe.h"
#include "desktop/MessageSink.h"
#include "numbers/NumberFormat.h"
#include "widgets/Controls.h"
#include "widgets/ShowProblem.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace nimbrel::calculators {
namespace {

struct IndexOption {
    const char* name;
    const char* caption;
    int top;
    int width;
};

constexpr std::array<IndexOption, 5> indexOptions{{
    {"TT", QT_TRANSLATE_NOOP("nimbrel::calculators::SeverePage", "Total Totals (TT)"), 660, 2115},
    {"KI", QT_TRANSLATE_NOOP("nimbrel::calculators::SeverePage", "K Index (KI)"), 900, 2055},
    {"LI", QT_TRANSLATE_NOOP("nimbrel::calculators::SeverePage", "Lifted Index (LI)"), 1140, 1935},
    {"Sweat", QT_TRANSLATE_NOOP("nimbrel::calculators::SeverePage", "Sweat"), 1380, 1695},
    {"Cape", QT_TRANSLATE_NOOP("nimbrel::calculators::SeverePage", "Cape"), 1620, 2115},
}};

} // namespace

SeverePage::SeverePage(desktop::MessageSink& messages, QWidget* parent)
    : QWidget(parent), m_messages(messages) {
    QLabel* instruction =
        widgets::makeLabel(this, "Label29",
                           tr("Determine Severe Weather Criteria by selecting a unit below "
                              "and entering a value to decode."),
                           desktop::arialFont(9, desktop::Bold), {120, 0, 4515, 615});
    instruction->setWordWrap(true);
    instruction->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Lying directly on the page, the options form one group; none is selected at first.
    for (std::size_t i = 0; i < indexOptions.size(); ++i) {
        const IndexOption& option = indexOptions[i];
        m_indices[i] = widgets::makeOption(this, QString::fromUtf8(option.name), tr(option.caption),
                                           desktop::arialFont(8.25, desktop::Bold),
                                           {60, option.top, option.width, 240});
    }
    buildValueFrame();
}

void SeverePage::buildValueFrame() {
    QFrame* frame = widgets::makeFrame(this, QStringLiteral("Frame6"), {1860, 1500, 2775, 555});
    QLabel* caption =
        widgets::makeLabel(frame, QStringLiteral("Label34"), tr("Value:"),
                           desktop::arialFont(9.75, desktop::Bold), {120, 240, 675, 255});
    m_value =
        widgets::makeTextBox(frame, QStringLiteral("severein"), tr("Value"), {780, 180, 675, 285});
    caption->setBuddy(m_value);
    QPushButton* interpret = widgets::makeButton(frame, QStringLiteral("Cmd_Severe"),
                                                 tr("Calculate"), {1620, 180, 1035, 315});
    connect(interpret, &QPushButton::clicked, this, &SeverePage::interpretClicked);
}

// The box shows the value as a whole number, and the page names the band of that number.
void SeverePage::enterValue(SevereIndex index, double value) {
    m_indices[static_cast<std::size_t>(index)]->setChecked(true);
    m_value->setText(numbers::formatNumber(value, numbers::NumberPattern::Whole));
    showAnswer(interpretSevereValue(index, numbers::roundedWhole(value)));
}

void SeverePage::interpretClicked() {
    std::optional<SevereIndex> index;
    for (std::size_t i = 0; i < m_indices.size() && !index; ++i)
        if (m_indices[i]->isChecked())
            index = static_cast<SevereIndex>(i);
    const SevereResult result = interpretSevereIndex(index, m_value->text());
    if (const auto* answer = widgets::valuesOf(result))
        showAnswer(*answer);
    else
        widgets::showProblem(
            this, *widgets::problemOf(result), [this](SevereBox) { return m_value; }, m_messages);
}

void SeverePage::showAnswer(const std::optional<SevereAnswer>& answer) {
    if (answer)
        m_messages.show(this, answer->band, answer->title);
}

} // namespace nimbrel::calculators
