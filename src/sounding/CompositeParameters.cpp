// SPDX-License-Identifier: MIT
#include "sounding/CompositeParameters.h"

#include <algorithm>

namespace nimbrel::sounding {
namespace {

// Turns values already derived from a sounding into single severe-weather scores, each a product
// of inputs scaled by fixed reference values. The small term functions hold the limits for the two
// tornado scores, while the supercell and hail scores apply their own. No state is kept, so calls
// need no order.
double lclTerm(double lcl) {
    return std::clamp((2000.0 - lcl) / 1000.0, 0.0, 1.0);
}

double tornadoShearTerm(double shear) {
    if (shear < 12.5)
        return 0;
    // The term jumps from 0 to 0.625 at 12.5 m/s, then grows to its cap of 1.5.
    return std::min(shear, 30.0) / 20.0;
}

double cinTerm(double cin) {
    return std::clamp((cin + 200.0) / 150.0, 0.0, 1.0);
}

} // namespace

double significantTornadoFixedThompson2003(double sbCape, double sbLcl, double srh01,
                                           double shear06) {
    return sbCape / 1500.0 * lclTerm(sbLcl) * srh01 / 150.0 * tornadoShearTerm(shear06);
}

double significantTornadoEffectiveThompson2012(double mlCape, double mlLcl, double mlCin,
                                               double effectiveSrh, double effectiveShear) {
    return std::max(0.0, mlCape / 1500.0 * effectiveSrh / 150.0 * tornadoShearTerm(effectiveShear) *
                             lclTerm(mlLcl) * cinTerm(mlCin));
}

double supercellCompositeThompson2004(double muCape, double effectiveSrh, double effectiveShear) {
    const double shearTerm = effectiveShear < 10 ? 0.0 : std::min(effectiveShear, 20.0) / 20.0;
    return muCape / 1000.0 * effectiveSrh / 50.0 * shearTerm;
}

double significantHailSpc2014(const HailInputs& in) {
    double ship = -in.muCape * std::clamp(in.muMixingRatio, 11.0, 13.6) * in.lapseRate700500 *
                  std::min(in.temperature500, -5.5) * std::clamp(in.shear06, 7.0, 27.0) /
                  42000000.0;
    // The factor is 1 at the threshold, so the score does not jump there; 650 J/kg halves it.
    if (in.muCape < 1300)
        ship *= in.muCape / 1300.0;
    if (in.lapseRate700500 < 5.8)
        ship *= in.lapseRate700500 / 5.8;
    if (in.freezingLevel < 2400)
        ship *= in.freezingLevel / 2400.0;
    return ship;
}

} // namespace nimbrel::sounding
