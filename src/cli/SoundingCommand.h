// SPDX-License-Identifier: MIT
#pragma once

#include "cli/CalcCommand.h"

#include <QLocale>
#include <cstdio>

namespace nimbrel::cli {

inline constexpr const char* soundingSynopsis =
    "nimbrel-calc sounding [--json] [--parcel mixed|surface|most-unstable] "
    "[--mixed-layer 100hpa|500m] [FILE]";

// nimbrel-calc sounding: reads the sounding in FILE, or on `input` without one, and writes its
// indices to `output`, as text or as one JSON object; what could not be read or worked out goes
// to `errors`. `words` begin with "sounding". Returns the exit status.
int runSounding(Words words, std::FILE* input, std::FILE* output, std::FILE* errors,
                const QLocale& locale = QLocale());

} // namespace nimbrel::cli
