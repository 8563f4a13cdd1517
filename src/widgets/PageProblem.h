// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/MessageSink.h"

#include <QString>
#include <optional>
#include <variant>

namespace nimbrel::widgets {

// The boxes of a page whose problems all leave the focus where it is.
enum class NoBox {};

// Why a page's button gives no result: the message it shows, and the box (one of the page's
// `Box` enumeration) that takes the focus afterwards, its text selected or not.
template <typename Box> struct PageProblem {
    QString text;
    std::optional<Box> focus = std::nullopt; // none: the focus stays where it is
    bool selectText = false;
    QString caption = desktop::programTitle;
};

// What a page's button does, computed without any window: the values it shows, or a problem.
template <typename Values, typename Box = NoBox>
using PageResult = std::variant<Values, PageProblem<Box>>;

// The values of a result, or none when it is a problem.
template <typename Values, typename Box>
const Values* valuesOf(const PageResult<Values, Box>& result) {
    return std::get_if<Values>(&result);
}

// The problem of a result, or none when it holds values.
template <typename Values, typename Box>
const PageProblem<Box>* problemOf(const PageResult<Values, Box>& result) {
    return std::get_if<PageProblem<Box>>(&result);
}

} // namespace nimbrel::widgets
