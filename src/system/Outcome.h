// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>

namespace nimbrel::system {

// What a reader or a saver gives: the value it read or made, or the problem, a sentence saying
// why there is none.
template <typename T> struct Outcome {
    std::optional<T> value;
    QString problem;

    explicit operator bool() const { return value.has_value(); }
};

// What a saver gives, which makes no value: nothing, or the problem.
template <> struct Outcome<void> {
    QString problem;

    explicit operator bool() const { return problem.isEmpty(); }
};

} // namespace nimbrel::system
