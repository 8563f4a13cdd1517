// SPDX-License-Identifier: MIT
#pragma once

#include "cli/CalcCommand.h"

#include <cstdio>

namespace nimbrel::cli {

inline constexpr const char* fetchReportsSynopsis =
    "nimbrel-calc fetch metar|taf STATION... [--hours N] [--from URL] [--timeout SECONDS]";
inline constexpr const char* fetchSoundingSynopsis =
    "nimbrel-calc fetch sounding STATION [--time YYYY-MM-DDTHH] [--from URL] [--timeout SECONDS]";

// nimbrel-calc fetch: fetches the latest METARs or the TAFs of the stations and writes them to
// `output` one a line, or the sounding of a station as the service gave it. `words` begin with
// "fetch". Returns the exit status: 0 fetched, 1 the service has no data, 2 a usage error (also
// an identifier that is no station), 4 the network, the server or its answer failed; every
// problem is one line on `errors`. Runs an event loop until the fetch ends.
int runFetch(Words words, std::FILE* output, std::FILE* errors);

} // namespace nimbrel::cli
