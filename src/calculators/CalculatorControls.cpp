// SPDX-License-Identifier: MIT
#include "calculators/CalculatorControls.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace nimbrel {

QLineEdit* makeCaptionedBox(QWidget* page, NamedBox caption, NamedBox box) {
    const QString captionText = QString::fromUtf8(caption.text);
    QLabel* label = makeLabel(page, QString::fromUtf8(caption.name), captionText,
                              arialFont(9.75, Bold), caption.box);
    QString accessibleName = captionText;
    accessibleName.remove(u':');
    QLineEdit* edit = makeTextBox(page, QString::fromUtf8(box.name), accessibleName, box.box);
    label->setBuddy(edit);
    return edit;
}

UnitFamily UnitOptions::selected() const {
    return fahrenheit->isChecked() ? UnitFamily::Fahrenheit : UnitFamily::Celsius;
}

UnitOptions makeUnitOptions(QWidget* page, const char* frameName, TwipsBox frame,
                            NamedBox fahrenheit, NamedBox celsius) {
    QFrame* box = makeFrame(page, QString::fromUtf8(frameName), frame);
    const auto option = [box](const NamedBox& named) {
        return makeOption(box, QString::fromUtf8(named.name), QString::fromUtf8(named.text),
                          arialFont(9, Bold), named.box);
    };
    const UnitOptions options{option(fahrenheit), option(celsius)};
    options.fahrenheit->setChecked(true);
    return options;
}

CalculatorButtons makeCalculatorButtons(QWidget* page, const char* calculateName,
                                        const char* resetName) {
    return {makeButton(page, QString::fromUtf8(calculateName), QStringLiteral("Calculate"),
                       {3600, 1320, 975, 315}),
            makeButton(page, QString::fromUtf8(resetName), QStringLiteral("Reset"),
                       {3600, 1620, 975, 315})};
}

} // namespace nimbrel
