// SPDX-License-Identifier: MIT
#pragma once

#include "cli/CalcCommand.h"
#include "observations/ReportValues.h"

#include <cstdio>
#include <optional>

namespace nimbrel::cli {

inline constexpr const char* decodeSynopsis =
    "nimbrel-calc decode [--json] [--at DDHHMM] [REPORT...]";

// How decoded reports are written: as text or as JSON, and, with --at DDHHMM, each TAF with what
// it forecasts for that time.
struct DecodeOutput {
    bool json = false;
    std::optional<observations::DayTime> at;
};

// decode [--json] [--at DDHHMM] REPORT...: each word may hold one report or several. Plain, each
// report is its lines of group and meaning; with --json, one JSON object a report. Words in which
// not one group could be read give a message.
CommandResult decodeCommand(Words words);

// How `words` ask the reports of standard input to be written, when they ask to decode them:
// decode with no report, or with "-" alone; none otherwise.
std::optional<DecodeOutput> standardInputDecode(Words words);

// Decodes every report of `input`, a file of reports or bulletins, one report at a time, and
// writes each as it is complete. Returns the exit status: 0, 1 when not one group of the input
// could be read (said on `errors`), 3 when there was no report, or 4 when the input could not be
// read or the output written.
int decodeStream(std::FILE* input, std::FILE* output, std::FILE* errors, const DecodeOutput& how);

} // namespace nimbrel::cli
