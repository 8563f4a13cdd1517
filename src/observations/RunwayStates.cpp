// SPDX-License-Identifier: MIT
#include "observations/RunwayStates.h"

#include "observations/ReportGroups.h"

#include <array>

namespace nimbrel::observations {
namespace {

// Indexed by the value of RunwayDeposit, so the order must match the enum's.
constexpr std::array<QStringView, 10> depositNames{
    u"clear and dry", u"damp",  u"wet", u"rime or frost",  u"dry snow",
    u"wet snow",      u"slush", u"ice", u"compacted snow", u"frozen ruts"};
// Indexed by the value of BrakingAction, in the enum's order.
constexpr std::array<QStringView, 5> brakingNames{u"poor", u"medium to poor", u"medium",
                                                  u"medium to good", u"good"};

// Two slashes, or the two digits' number.
bool readPair(QStringView pair, std::optional<int>& value) {
    // An empty value has two causes, slashes or an unreadable pair; the result tells them apart,
    // true for the first and false for the second.
    value = allSlashes(pair) ? std::nullopt : number(pair);
    return value || allSlashes(pair);
}

bool readFriction(QStringView pair, RunwayState& state) {
    std::optional<int> code;
    if (!readPair(pair, code))
        return false;
    if (!code)
        return true;
    // 35 is a coefficient of 0.35, 93 is BrakingAction(2), Medium, and 99 is unreliable. 0 and 96
    // to 98 set nothing, so the return below refuses them.
    if (*code >= 1 && *code <= 90)
        state.friction = *code / 100.0;
    else if (*code >= 91 && *code <= 95)
        state.braking = BrakingAction(*code - 91);
    else
        state.frictionUnreliable = *code == 99;
    return state.friction || state.braking || state.frictionUnreliable;
}

bool readDepth(QStringView pair, RunwayState& state) {
    std::optional<int> code;
    if (!readPair(pair, code))
        return false;
    // Up to 90 the code is the depth itself; from 92 it goes in steps of 50 mm: 92 gives 100 and
    // 98 gives 400. 99 closes the runway and leaves the depth empty, and 91 is refused.
    if (code && *code <= 90)
        state.depthMm = *code;
    else if (code && *code >= 92 && *code <= 98)
        state.depthMm = (*code - 90) * 50;
    state.closed = code == 99;
    return !code || *code != 91;
}

// The deposit, its extent, depth and friction: 290050, ////// where not reported.
bool readCondition(QStringView digits, RunwayState& state) {
    if (digits[0] != u'/') {
        if (digits[0] < u'0' || digits[0] > u'9')
            return false;
        state.deposit = RunwayDeposit(digits[0].unicode() - u'0');
    }
    // A digit's place here is its place in percents: 5 stands third and gives 50.
    constexpr QStringView extents = u"1259";
    constexpr std::array<int, 4> percents{10, 25, 50, 100};
    if (digits[1] != u'/') {
        const qsizetype extent = extents.indexOf(digits[1]);
        if (extent < 0)
            return false;
        state.extentPct = percents[size_t(extent)];
    }
    return readDepth(digits.sliced(2, 2), state) && readFriction(digits.sliced(4), state);
}

// 24, 24L; 74 as 24R.
std::optional<QString> runwayOf(QStringView designator, bool oldForm) {
    const auto digits = number(designator.first(std::min<qsizetype>(2, designator.size())));
    if (!digits || designator.size() < 2 || designator.size() > 3)
        return std::nullopt;
    if (designator.size() == 3 && !QStringView(u"LCR").contains(designator[2]))
        return std::nullopt;
    // 51 becomes 01R and 86 becomes 36R. 88 and 99 lie above the range and stay as written.
    if (oldForm && *digits > 50 && *digits <= 86)
        return QString::number(*digits - 50).rightJustified(2, u'0') + u'R';
    return designator.toString();
}

} // namespace

std::optional<RunwayState> readRunwayState(QStringView group) {
    const bool oldForm = group.size() == 8 && number(group.first(2)) && number(group.sliced(2, 2));
    const qsizetype slash = group.indexOf(u'/');
    // The slash must follow two or three characters, as in R24/ or R24L/; a group without one
    // gives -1 and fails too.
    if (!oldForm && (!group.startsWith(u'R') || slash < 3 || slash > 4))
        return std::nullopt;
    RunwayState state;
    const auto runway =
        oldForm ? runwayOf(group.first(2), true) : runwayOf(group.sliced(1, slash - 1), false);
    if (!runway)
        return std::nullopt;
    state.runway = *runway;
    const QStringView rest = oldForm ? group.sliced(2) : group.sliced(slash + 1);
    if (rest.size() == 6 && rest.startsWith(u"CLRD")) {
        state.cleared = true;
        return readFriction(rest.sliced(4), state) ? std::optional(state) : std::nullopt;
    }
    // The size is tested first because readCondition indexes without checking. 290050 reads as
    // wet, 100 percent, 0 mm and friction 0.5.
    if (rest.size() != 6 || !readCondition(rest, state))
        return std::nullopt;
    return state;
}

QStringView name(RunwayDeposit deposit) {
    return depositNames[size_t(deposit)];
}

QStringView name(BrakingAction braking) {
    return brakingNames[size_t(braking)];
}

} // namespace nimbrel::observations
