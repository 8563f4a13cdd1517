// SPDX-License-Identifier: MIT
#include "observationwindow/CategoryColours.h"

#include "widgets/PaletteShades.h"

#include <QPalette>

namespace nimbrel::observationwindow {
namespace {

struct Shades {
    QRgb light; // under white writing
    QRgb dark;  // under black writing
};

// VFR, MVFR, IFR and LIFR, in the order of the enumeration.
constexpr Shades shades[] = {
    {0x1b7a1b, 0x7cd67c}, {0x1f4fd1, 0x8cb4ff}, {0xc41c1c, 0xff8c8c}, {0xa81ea8, 0xf28cf2}};

} // namespace

CategoryColours categoryColours(std::optional<observations::FlightCategory> category,
                                const QPalette& palette) {
    if (!category)
        return {palette.color(QPalette::Button), palette.color(QPalette::ButtonText)};
    const Shades& shade = shades[int(*category)];
    if (widgets::isDarkPalette(palette))
        return {QColor(shade.dark), QColor(Qt::black)};
    return {QColor(shade.light), QColor(Qt::white)};
}

} // namespace nimbrel::observationwindow
