// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>
#include <span>

namespace nimbrel::cli {

// One text of an answer: a text as the page writes it, and what the command line puts after it
// (a unit). Kept apart so that no answer needs a text of its own.
struct AnswerText {
    QString text;
    QStringView suffix;
};

// The answer to one command line of nimbrel-calc, as a page would show it.
struct CommandResult {
    enum class Status {
        Ok,      // results: the texts the page writes
        Message, // the page would show a validation message
        None,    // the page would show nothing at all
        Usage    // the words do not form a command
    };
    Status status = Status::None;
    QVarLengthArray<AnswerText, 3> texts; // the results, or the message, or the usage complaint
};

// The words of one command: the command name first, then values and options.
using Words = std::span<const QString>;

// Runs one command. Numbers are read and written under `locale`.
CommandResult runCommand(Words words, const QLocale& locale = QLocale());

// The short usage text, listing every command and what each accepts.
QString usageText();

} // namespace nimbrel::cli
