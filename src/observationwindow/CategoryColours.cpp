// SPDX-License-Identifier: MIT
#include "observationwindow/CategoryColours.h"

#include "widgets/PaletteShades.h"

#include <QPalette>

namespace nimbrel::observationwindow {
namespace {

using observations::FlightCategory;

QColor lightFill(FlightCategory category) {
    switch (category) {
    case FlightCategory::VFR:
        return {0x1b, 0x7a, 0x1b};
    case FlightCategory::MVFR:
        return {0x1f, 0x4f, 0xd1};
    case FlightCategory::IFR:
        return {0xc4, 0x1c, 0x1c};
    case FlightCategory::LIFR:
        break;
    }
    return {0xa8, 0x1e, 0xa8};
}

QColor darkFill(FlightCategory category) {
    switch (category) {
    case FlightCategory::VFR:
        return {0x7c, 0xd6, 0x7c};
    case FlightCategory::MVFR:
        return {0x8c, 0xb4, 0xff};
    case FlightCategory::IFR:
        return {0xff, 0x8c, 0x8c};
    case FlightCategory::LIFR:
        break;
    }
    return {0xf2, 0x8c, 0xf2};
}

} // namespace

CategoryColours categoryColours(std::optional<FlightCategory> category, const QPalette& palette) {
    if (!category)
        return {palette.color(QPalette::Button), palette.color(QPalette::ButtonText)};
    if (widgets::isDarkPalette(palette))
        return {darkFill(*category), QColor(Qt::black)};
    return {lightFill(*category), QColor(Qt::white)};
}

} // namespace nimbrel::observationwindow
