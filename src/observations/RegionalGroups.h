// SPDX-License-Identifier: MIT
#pragma once

#include "observations/ReportValues.h"

#include <QStringView>
#include <optional>

namespace nimbrel::observations {

// Groups some services add to the body of their reports, each read as one word: a value when
// the word has that shape, none otherwise.

// BLU, WHT, GRN, YLO1, YLO2, AMB, RED, BLU+, each perhaps after BLACK.
std::optional<Colour> readColour(QStringView group);
// W19/S3, WM01/S4, W///S4, W12/H17, W15/S/.
std::optional<SeaSurface> readSeaSurface(QStringView group);
// 610353: icing (6) of code 1 from 3500 ft, 3000 ft thick; 5X0002: extreme turbulence (5).
std::optional<HazardLayer> readHazardLayer(QStringView group);

} // namespace nimbrel::observations
