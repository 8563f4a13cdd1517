// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>

namespace nimbrel {

// Answers one command per input line, words separated by TABs, with exactly one output line per
// input line: the status word, then each text after a TAB. Returns the process exit status.
int runBatch(std::FILE* input, std::FILE* output);

} // namespace nimbrel
