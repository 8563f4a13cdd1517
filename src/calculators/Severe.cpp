// SPDX-License-Identifier: MIT
#include "calculators/Severe.h"

#include "numbers/NumberReader.h"

#include <QCoreApplication>
#include <array>
#include <limits>
#include <vector>

namespace nimbrel::calculators {
namespace {

// Both bounds belong to a band. The bands meet at whole numbers, so a value between one band's
// upper bound and the next band's lower bound names nothing.
struct Band {
    double lower;
    double upper;
    const char* message;
};

struct Index {
    const char* title;
    std::vector<Band> bands;
};

constexpr double orLess = -std::numeric_limits<double>::infinity();
constexpr double orMore = std::numeric_limits<double>::infinity();
// The smallest double above zero: a band starting here holds every value greater than 0.
constexpr double aboveZero = std::numeric_limits<double>::denorm_min();

// In the order of SevereIndex.
const std::array<Index, 5>& indexTable() {
    static const std::array<Index, 5> table{{
        {QT_TRANSLATE_NOOP("nimbrel::calculators::Severe", "Total Totals (TT)"),
         {{45, 50, QT_TRANSLATE_NOOP("nimbrel::calculators::Severe", "Thunderstorms Possible")},
          {51, 55,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Severe",
                             "Strong to Severe Thunderstorms more Likely")},
          {56, 60,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Severe", "Severe Thunderstorms Likely")}}},
        {QT_TRANSLATE_NOOP("nimbrel::calculators::Severe", "K Index (KI)"),
         {{orLess, 30,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Severe",
                             "Isolated to Scattered Thunderstorms Possible")},
          {31, 40,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Severe",
                             "Scattered to Numerous Thunderstorms with Heavy Rain Possible")},
          {41, orMore,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Severe",
                             "Potential for Strong Thunderstorms with Very Heavy Rain")}}},
        {QT_TRANSLATE_NOOP("nimbrel::calculators::Severe", "Lifted Index (LI)"),
         {{aboveZero, orMore, QT_TRANSLATE_NOOP("nimbrel::calculators::Severe", "Stable")},
          {-2, -1, QT_TRANSLATE_NOOP("nimbrel::calculators::Severe", "Slightly Unstable")},
          {-6, -3, QT_TRANSLATE_NOOP("nimbrel::calculators::Severe", "Moderately Unstable")},
          {-9, -7, QT_TRANSLATE_NOOP("nimbrel::calculators::Severe", "Very Unstable")},
          {orLess, -10, QT_TRANSLATE_NOOP("nimbrel::calculators::Severe", "Extremely Unstable")}}},
        {QT_TRANSLATE_NOOP("nimbrel::calculators::Severe", "Sweat"),
         {{300, 399,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Severe", "Potential for Severe Thunderstorms")},
          {400, orMore,
           QT_TRANSLATE_NOOP("nimbrel::calculators::Severe", "Potential for Tornadoes")}}},
        {QT_TRANSLATE_NOOP("nimbrel::calculators::Severe", "Cape"),
         {{1, 999, QT_TRANSLATE_NOOP("nimbrel::calculators::Severe", "Marginally Unstable")},
          {1000, 2499, QT_TRANSLATE_NOOP("nimbrel::calculators::Severe", "Moderately Unstable")},
          {2500, 3499, QT_TRANSLATE_NOOP("nimbrel::calculators::Severe", "Very Unstable")},
          {3500, orMore, QT_TRANSLATE_NOOP("nimbrel::calculators::Severe", "Extremely Unstable")}}},
    }};
    return table;
}

} // namespace

std::optional<QString> severeBand(SevereIndex index, double value) {
    for (const Band& band : indexTable()[static_cast<std::size_t>(index)].bands)
        if (value >= band.lower && value <= band.upper)
            return QCoreApplication::translate("nimbrel::calculators::Severe", band.message);
    return std::nullopt;
}

std::optional<SevereAnswer> interpretSevereValue(SevereIndex index, double value) {
    std::optional<QString> band = severeBand(index, value);
    if (!band)
        return std::nullopt;
    return SevereAnswer{std::move(*band), QCoreApplication::translate(
                                              "nimbrel::calculators::Severe",
                                              indexTable()[static_cast<std::size_t>(index)].title)};
}

SevereResult interpretSevereIndex(std::optional<SevereIndex> index, const QString& value,
                                  const QLocale& locale) {
    if (!index)
        return std::nullopt;
    const std::optional<double> v = numbers::readNumber(value, locale);
    if (!v)
        return widgets::PageProblem<SevereBox>{
            QCoreApplication::translate("nimbrel::calculators::Severe",
                                        "Please enter a valid number!"),
            SevereBox::Value, true};
    return interpretSevereValue(*index, *v);
}

} // namespace nimbrel::calculators
