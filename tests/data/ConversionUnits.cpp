// SPDX-License-Identifier: MIT
// Prints the Conversions page's units, one a line, for the completion test to compare with.
#include "calculators/Conversions.h"

#include <cstdio>

using namespace nimbrel::calculators;

int main() {
    for (const QString& unit : nimbrel::calculators::conversionUnits())
        std::printf("%s\n", unit.toUtf8().constData());
    return 0;
}
