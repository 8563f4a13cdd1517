// SPDX-License-Identifier: MIT
#pragma once

#include "observations/TafTimeline.h"

#include <QList>

namespace nimbrel::observationwindow {

// The lane each period of a timeline is drawn in, in the order of its periods: the prevailing
// periods in lane 0 one after another, the periods that lie over them (TEMPO, PROB, INTER, and a
// BECMG over the period it changes) each in the first lane below where it meets no other.
QList<int> timelineLanes(const observations::TafTimeline& timeline);

} // namespace nimbrel::observationwindow
