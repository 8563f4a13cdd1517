// SPDX-License-Identifier: MIT
#pragma once

#include "calculators/UnitFamily.h"
#include "widgets/Controls.h"

namespace nimbrel::calculators {

struct NamedBox {
    const char* name;
    QString text;
    geometry::TwipsBox box;
};

// A bold caption and the text box it names; the box's accessible name is the caption without its
// colon.
QLineEdit* makeCaptionedBox(QWidget* page, NamedBox caption, NamedBox box);

// Where the desktop's font is wider than designed, a box grows to show a whole reading as long as a
// station pressure in millibars ("1013.25"), and the label beside it moves along.
void makeRoomForReading(QLineEdit* box, QWidget* beside);

// The two unit options of a calculator page in a caption-less frame, the Fahrenheit family first
// and selected. Where the font is wider than designed, the frame grows to the left so that each
// caption shows whole, clear of the frame's edge.
struct UnitOptions {
    QRadioButton* fahrenheit;
    QRadioButton* celsius;

    UnitFamily selected() const;
};
UnitOptions makeUnitOptions(QWidget* page, const char* frameName, geometry::TwipsBox frame,
                            NamedBox fahrenheit, NamedBox celsius);

// The "Calculate" button above the "Reset" button at the bottom right of a calculator page.
struct CalculatorButtons {
    QPushButton* calculate;
    QPushButton* reset;
};
CalculatorButtons makeCalculatorButtons(QWidget* page, const char* calculateName,
                                        const char* resetName);

} // namespace nimbrel::calculators
