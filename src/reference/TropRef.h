// SPDX-License-Identifier: MIT
#pragma once

#include "reference/TabbedReferenceWindow.h"

namespace nimbrel::reference {

struct NamePage;

// The tropical reference: storm names of seven basins and the Saffir-Simpson scale.
class TropRef : public TabbedReferenceWindow {
    Q_OBJECT

public:
    explicit TropRef(const QIcon& icon);

private:
    void fillNamePage(const NamePage& names);
    void fillScalePage();
};

} // namespace nimbrel::reference
