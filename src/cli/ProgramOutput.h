// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>
#include <cstdio>

namespace nimbrel::cli {

// Writes `text` and a line feed, in UTF-8.
void printLine(std::FILE* stream, QStringView text);

// Writes `text` to `errors`, each of its lines beginning "nimbrel-calc: ", as every line the
// program writes there does, so that a script's log tells whose line it is.
void printError(std::FILE* errors, QStringView text);

// Says what is wrong with the words and where the usage is; returns the exit status of a usage
// error.
int usageFailure(std::FILE* errors, QStringView complaint);

// `status` when everything written to `output` reached it; otherwise says so on `errors` and
// returns the status of a failed write.
int checkedOutput(std::FILE* output, std::FILE* errors, int status);

} // namespace nimbrel::cli
