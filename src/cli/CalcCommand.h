// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace nimbrel {

// The answer to one command line of nimbrel-calc, as a page would show it.
struct CommandResult {
    enum class Status {
        Ok,      // results: the texts the page writes
        Message, // the page would show a validation message
        None,    // the page would show nothing at all
        Usage    // the words do not form a command
    };
    Status status = Status::None;
    QStringList texts; // the result texts, or the message, or the usage complaint
};

// Runs one command given as its words: the command name first, then values and options.
CommandResult runCommand(const QStringList& words);

// The short usage text, listing every command and what each accepts.
QString usageText();

} // namespace nimbrel
