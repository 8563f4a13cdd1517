// SPDX-License-Identifier: MIT
#pragma once

namespace nimbrel::sounding {

// The composite parameters of SPC's sounding analysis. CAPE and CIN in J/kg, LCL heights in m
// above the ground, helicity in m²/s², shear in m/s, lapse rates in °C/km.

// The significant tornado parameter, fixed layer (Thompson et al. 2003, as SPC computes it):
// (SBCAPE/1500) (SRH 0–1 km/150) × the LCL term (1 below 1000 m, 0 above 2000 m, linear between)
// × the shear term (0–6 km shear/20, 0 below 12.5 m/s, 1.5 above 30 m/s).
double significantTornadoFixedThompson2003(double sbCape, double sbLcl, double srh01,
                                           double shear06);

// The significant tornado parameter, effective layer (Thompson et al. 2012): (MLCAPE/1500)
// (effective SRH/150) × the LCL term of the mixed-layer LCL × the shear term of the effective
// bulk shear × the CIN term (1 above −50 J/kg, 0 below −200 J/kg, linear between); never below 0.
double significantTornadoEffectiveThompson2012(double mlCape, double mlLcl, double mlCin,
                                               double effectiveSrh, double effectiveShear);

// The supercell composite parameter (Thompson et al. 2004, as SPC computes it): (MUCAPE/1000)
// (effective SRH/50) × the shear term (effective bulk shear/20 m/s, 0 below 10 m/s, 1 above
// 20 m/s). No CIN term and no floor: it is negative where the helicity is.
double supercellCompositeThompson2004(double muCape, double effectiveSrh, double effectiveShear);

// The significant hail parameter of SPC (2014): −MUCAPE × MU mixing ratio (g/kg, kept within
// 11…13.6) × the 700–500 hPa lapse rate × T500 (°C, at most −5.5) × the 0–6 km shear (m/s, kept
// within 7…27) / 42 000 000, scaled down where MUCAPE is below 1300 J/kg, the lapse rate below
// 5.8 °C/km and the freezing level below 2400 m.
struct HailInputs {
    double muCape;
    double muMixingRatio; // g/kg
    double lapseRate700500;
    double temperature500; // °C
    double shear06;        // m/s
    double freezingLevel;  // m
};
double significantHailSpc2014(const HailInputs& in);

} // namespace nimbrel::sounding
