// SPDX-License-Identifier: MIT
#pragma once

#include "fetch/FetchOutcome.h"
#include "fetch/Transfer.h"

namespace nimbrel::fetch {

enum class AnswerKind {
    Reports,  // METARs or TAFs, raw
    Sounding, // the archive's comma-separated table
};

// What a transfer's answer means: the text fetched (the reports one a line), no data (an empty
// answer, no content, or the archive's "unable to retrieve" page), or the problem with it. An
// answer is trusted no further than this: the text still goes through the decoder or reader.
FetchOutcome judgeAnswer(AnswerKind kind, const TransferAnswer& answer);

// The reports of a raw answer, one a line: a TAF the service folds over indented lines is joined
// onto one.
QString reportLines(const QString& raw);

} // namespace nimbrel::fetch
