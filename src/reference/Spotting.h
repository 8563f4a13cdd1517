// SPDX-License-Identifier: MIT
#pragma once

#include "reference/TabbedReferenceWindow.h"

namespace nimbrel::reference {

// The spotter's reference: the Beaufort wind scale and the hail size chart.
class Spotting : public TabbedReferenceWindow {
    Q_OBJECT

public:
    explicit Spotting(const QIcon& icon);
};

} // namespace nimbrel::reference
