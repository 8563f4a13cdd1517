// SPDX-License-Identifier: MIT
#pragma once

#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

// Clicks a button where a user would: on the mark of a check box or option button (the middle of
// a wide one with a short caption is no part of it), in the middle of any other button.
inline void clickButton(QAbstractButton* button) {
    QPoint where = button->rect().center();
    const bool option = qobject_cast<QRadioButton*>(button) != nullptr;
    if (option || qobject_cast<QCheckBox*>(button)) {
        QStyleOptionButton style;
        style.initFrom(button);
        where = button->style()
                    ->subElementRect(option ? QStyle::SE_RadioButtonIndicator
                                            : QStyle::SE_CheckBoxIndicator,
                                     &style, button)
                    .center();
    }
    QTest::mouseClick(button, Qt::LeftButton, {}, where);
}
