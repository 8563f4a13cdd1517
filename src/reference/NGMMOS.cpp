// SPDX-License-Identifier: MIT
#include "reference/NGMMOS.h"

#include "desktop/MessageSink.h"
#include "reference/FixedLabels.h"
#include "reference/NgmMosTexts.h"
#include "reference/SampleBulletin.h"
#include "widgets/Controls.h"
#include "widgets/ReferenceWindowFrame.h"
#include "widgets/RoomForText.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace nimbrel::reference {

NGMMOS::NGMMOS(desktop::MessageSink& messages, const QIcon& icon) : m_messages(messages) {
    widgets::setUpReferenceWindow(this, QStringLiteral("NGMMOS"), tr("NGM MOS Decoding Reference"),
                                  icon, {3000, 1890, 8370, 6135});
    makeSampleBulletin(this, tr("Sample NGM MOS Bulletin"), {60, 240, 8235, 5415},
                       ngmMosSampleLines());
    buildTableChoice();
    widgets::makeCloseButton(this, QStringLiteral("Command2"), {7500, 5760, 795, 315});
    widgets::makeRoomForText(this);
}

void NGMMOS::buildTableChoice() {
    QLabel* prompt = makeFixedLabel(
        this, {QStringLiteral("Label23"), {120, 5760, 1755, 195}, tr("Forecast Reference:"), {}},
        desktop::arialFont(9));
    m_tables = widgets::makeDropDown(this, QStringLiteral("Combo1"), tr("Reference type"), true,
                                     desktop::arialFont(9), {1920, 5700, 1815, 345});
    m_tables->setInsertPolicy(QComboBox::NoInsert);
    // A completer would turn a typed "snow" into "Snow" or "Vis" into "Visibility", and the
    // tables are shown only for their exact names.
    m_tables->setCompleter(nullptr);
    for (const CodeTable& table : ngmMosCodeTables())
        m_tables->addItem(table.item);
    m_tables->setCurrentIndex(-1);
    m_tables->setEditText(tr("Reference Type"));
    prompt->setBuddy(m_tables);

    QPushButton* display = widgets::makeButton(this, QStringLiteral("Command1"), tr("Display"),
                                               {3840, 5700, 1095, 315});
    connect(display, &QPushButton::clicked, this, &NGMMOS::displayClicked);
}

void NGMMOS::displayClicked() {
    if (const CodeTable* table = findCodeTable(m_tables->currentText()))
        m_messages.show(this, codeTableMessage(*table), table->title);
}

} // namespace nimbrel::reference
