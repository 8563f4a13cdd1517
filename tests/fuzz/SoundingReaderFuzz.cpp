// SPDX-License-Identifier: MIT
// Feeds any bytes to the sounding readers and analyses whatever they accept: a text is a sounding
// whose levels run upward, or it is refused with a message; the analysis of a sounding gives
// finite numbers for every parcel, and nothing hangs.
#include "sounding/SoundingAnalysis.h"
#include "sounding/SoundingReader.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace nimbrel::sounding;

namespace {

void check(bool holds) {
    if (!holds)
        std::abort();
}

void checkLevels(const Sounding& sounding) {
    int withTemperature = 0;
    for (size_t i = 0; i < sounding.levels.size(); ++i) {
        const double pressure = sounding.levels[i].pressure;
        check(pressure > 0 && pressure <= 1100);
        check(i == 0 || pressure < sounding.levels[i - 1].pressure);
        withTemperature += sounding.levels[i].temperature.has_value();
    }
    check(withTemperature >= 2);
}

void checkAnalysis(const SoundingAnalysis& analysis) {
    const SoundingIndices& i = analysis.indices;
    for (const std::optional<double>& value : {i.showalter,
                                               i.liftedIndex,
                                               i.liftedIndexVirtual,
                                               i.kIndex,
                                               i.crossTotals,
                                               i.verticalTotals,
                                               i.totalTotals,
                                               i.sweat,
                                               i.cape,
                                               i.cin,
                                               i.capeVirtual,
                                               i.cinVirtual,
                                               i.freeConvectionPressure,
                                               i.equilibriumPressure,
                                               i.lclPressure,
                                               i.lclTemperature,
                                               i.mixedLayerTheta,
                                               i.mixedLayerMixingRatio,
                                               i.thickness,
                                               i.precipitableWater})
        check(!value || std::isfinite(*value));
    check(!i.cape || *i.cape >= 0);
    check(!i.cin || *i.cin <= 0);
    for (const ParcelPathPoint& point : analysis.parcelPath)
        check(std::isfinite(point.parcel) && std::isfinite(point.environment));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    // A name of the form the CSV takes its station and time from, so that that path runs too.
    const SoundingRead read = readSoundingBytes(bytes, u"2019051900-OUN.csv");
    if (!read.value) {
        check(!read.problem.isEmpty());
        return 0;
    }
    checkLevels(*read.value);
    for (const ParcelKind parcel :
         {ParcelKind::MixedLayer, ParcelKind::Surface, ParcelKind::MostUnstable})
        checkAnalysis(analyseSounding(*read.value, parcel));
    return 0;
}
