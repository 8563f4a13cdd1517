// SPDX-License-Identifier: MIT
// Feeds batch lines to the line handler: every input line must give exactly one output line that
// begins with a status word.
#include "cli/Batch.h"

#include <QByteArrayView>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace nimbrel::cli;

namespace {

bool startsWithStatusWord(std::string_view answer) {
    const std::string_view word = answer.substr(0, answer.find_first_of("\t\n"));
    return word == "ok" || word == "message" || word == "none" || word == "usage";
}

void checkOneLine(std::string_view answer) {
    if (answer.empty() || answer.back() != '\n' || answer.find('\n') != answer.size() - 1 ||
        !startsWithStatusWord(answer))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nimbrel::cli::BatchLineAnswerer answerer;
    std::string out;
    QByteArrayView input(data, static_cast<qsizetype>(size));
    for (bool last = false; !last;) {
        const qsizetype end = input.indexOf('\n');
        last = end < 0;
        const std::size_t before = out.size();
        answerer.answer(last ? input : input.first(end), out);
        checkOneLine(std::string_view(out).substr(before));
        if (!last)
            input = input.sliced(end + 1);
    }
    return 0;
}
