// SPDX-License-Identifier: MIT
#include "calculators/CalculatorControls.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace nimbrel::calculators {

QLineEdit* makeCaptionedBox(QWidget* page, NamedBox caption, NamedBox box) {
    const QString& captionText = caption.text;
    QLabel* label = widgets::makeLabel(page, QString::fromUtf8(caption.name), captionText,
                                       desktop::arialFont(9.75, desktop::Bold), caption.box);
    QString accessibleName = captionText;
    accessibleName.remove(u':');
    QLineEdit* edit =
        widgets::makeTextBox(page, QString::fromUtf8(box.name), accessibleName, box.box);
    label->setBuddy(edit);
    return edit;
}

void makeRoomForReading(QLineEdit* box, QWidget* beside) {
    // A line edit keeps a margin of 2 pixels each side of its text, and one for the cursor.
    const int text = box->fontMetrics().horizontalAdvance(QStringLiteral("1013.25")) + 5;
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const int needed =
        box->style()
            ->sizeFromContents(QStyle::CT_LineEdit, &option, {text, box->height()}, box)
            .width();
    const int growth = needed - box->width();
    if (growth <= 0)
        return;
    box->resize(needed, box->height());
    beside->move(beside->x() + growth, beside->y());
}

UnitFamily UnitOptions::selected() const {
    return fahrenheit->isChecked() ? UnitFamily::Fahrenheit : UnitFamily::Celsius;
}

UnitOptions makeUnitOptions(QWidget* page, const char* frameName, geometry::TwipsBox frame,
                            NamedBox fahrenheit, NamedBox celsius) {
    QFrame* box = widgets::makeFrame(page, QString::fromUtf8(frameName), frame);
    box->setAccessibleName(
        QCoreApplication::translate("nimbrel::calculators::CalculatorControls", "Units"));
    const auto option = [box](const NamedBox& named) {
        return widgets::makeOption(box, QString::fromUtf8(named.name), named.text,
                                   desktop::arialFont(9, desktop::Bold), named.box);
    };
    const UnitOptions options{option(fahrenheit), option(celsius)};
    options.fahrenheit->setChecked(true);
    int growth = 0;
    for (QRadioButton* button : {options.fahrenheit, options.celsius}) {
        const int wanted = button->sizeHint().width();
        button->resize(std::max(button->width(), wanted), button->height());
        // As much room after the caption as before it.
        growth = std::max(growth, 2 * button->x() + button->width() - box->width());
    }
    if (growth > 0)
        box->setGeometry(box->x() - growth, box->y(), box->width() + growth, box->height());
    return options;
}

CalculatorButtons makeCalculatorButtons(QWidget* page, const char* calculateName,
                                        const char* resetName) {
    return {widgets::makeButton(page, QString::fromUtf8(calculateName),
                                QCoreApplication::translate(
                                    "nimbrel::calculators::CalculatorControls", "Calculate"),
                                {3600, 1320, 975, 315}),
            widgets::makeButton(
                page, QString::fromUtf8(resetName),
                QCoreApplication::translate("nimbrel::calculators::CalculatorControls", "Reset"),
                {3600, 1620, 975, 315})};
}

} // namespace nimbrel::calculators
