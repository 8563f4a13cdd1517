// SPDX-License-Identifier: MIT
#pragma once

#include "calculators/UnitFamily.h"
#include "platform/Controls.h"

namespace nimbrel {

struct NamedBox {
    const char* name;
    const char* text;
    TwipsBox box;
};

// A bold caption and the text box it names; the box's accessible name is the caption without its
// colon.
QLineEdit* makeCaptionedBox(QWidget* page, NamedBox caption, NamedBox box);

// The two unit options of a calculator page in a caption-less frame, the Fahrenheit family first
// and selected.
struct UnitOptions {
    QRadioButton* fahrenheit;
    QRadioButton* celsius;

    UnitFamily selected() const;
};
UnitOptions makeUnitOptions(QWidget* page, const char* frameName, TwipsBox frame,
                            NamedBox fahrenheit, NamedBox celsius);

// The "Calculate" button above the "Reset" button at the bottom right of a calculator page.
struct CalculatorButtons {
    QPushButton* calculate;
    QPushButton* reset;
};
CalculatorButtons makeCalculatorButtons(QWidget* page, const char* calculateName,
                                        const char* resetName);

} // namespace nimbrel
