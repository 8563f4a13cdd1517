// SPDX-License-Identifier: MIT
#pragma once

#include "numbers/NumberFormat.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>
#include <span>

namespace nimbrel::cli {

// The answer to one command line of nimbrel-calc, as a page would show it. Its texts lie one
// after another in room of its own, so that no answer needs a string of its own.
class CommandResult {
public:
    enum class Status {
        Ok,      // results: the texts the page shows
        Message, // the page would show a validation message
        None,    // the page would show nothing at all
        Usage,   // the words do not form a command
        Help     // the command's usage, asked for with -h or --help
    };
    Status status = Status::None;

    // Adds a text, with what the command line puts after it (a unit).
    void append(QStringView text, QStringView suffix = {});
    void append(const numbers::ShownNumber& number, const numbers::NumberSigns& signs,
                QStringView suffix = {});

    // The results, or the message, or the usage complaint.
    qsizetype size() const { return m_ends.size(); }
    QStringView text(qsizetype i) const;

private:
    void endText(QStringView suffix);

    QVarLengthArray<QChar, 160> m_units;
    QVarLengthArray<qsizetype, 3> m_ends;
};

// The words of one command: the command name first, then values and options.
using Words = std::span<const QString>;

// Runs one command. Numbers are read and written under `locale`.
CommandResult runCommand(Words words, const QLocale& locale = QLocale());

// The same with the locale's signs looked up already, for a caller that runs many commands.
CommandResult runCommand(Words words, const QLocale& locale, const numbers::NumberSigns& signs);

// The short usage text, listing every command and what each accepts.
QString usageText();

// The usage of one command, each of its forms given by its synopsis: the forms, then what the
// words that stand for values may be.
QStringList helpLines(const QStringList& synopses);

// The same as the answer to a command.
CommandResult helpAnswer(const QStringList& synopses);

} // namespace nimbrel::cli
