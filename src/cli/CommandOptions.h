// SPDX-License-Identifier: MIT
#pragma once

#include "cli/CalcCommand.h"

#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <optional>
#include <span>

namespace nimbrel::cli {

// An option of a command, named with its two hyphens. One that takes a value says what it takes
// ("whole hours, such as -5 or 2"), as its complaint repeats it; a flag says nothing.
struct OptionName {
    QStringView name;
    QStringView takes;

    bool takesValue() const { return !takes.isEmpty(); }
};

// What is wrong with the options of a command's words.
struct OptionProblem {
    enum class Kind {
        Unknown,       // a word that begins with "--" names no option of the command
        MissingValue,  // the option that takes a value is the last word
        UnwantedValue, // a flag written --name=value
        Twice          // an option that takes a value is given again
    };
    Kind kind = Kind::Unknown;
    QString word;                       // the option as written
    const OptionName* option = nullptr; // none for an unknown one
};

// The options given: each with its value, for one that takes a value.
struct GivenOption {
    const OptionName* option;
    QString value;
};

// A command's words read as GNU programs read theirs: an option stands anywhere before "--", and
// every word after it is an operand; "--name=value" is "--name value"; "-h" and "--help" ask for
// the command's usage. Any other word, "-5" and "-" (standard input) among them, is an operand, and
// the word after an option that takes a value is its value whatever it looks like.
// Room for a command's words without a heap allocation.
struct CommandWords {
    QVarLengthArray<QString, 4> operands;
    QVarLengthArray<GivenOption, 2> options;
    std::optional<OptionProblem> problem; // the first
    bool help = false;

    bool has(QStringView name) const { return value(name) != nullptr; }
    // The value given to the option, an empty one for a flag given; none when it is not given.
    const QString* value(QStringView name) const;
};

CommandWords readCommandWords(Words words, std::span<const OptionName> options);

// Says what is wrong: "--offset takes whole hours, such as -5 or 2", "--json takes no value",
// "fetch taf has no option --hours" for the `command` named so.
QString problemText(const OptionProblem& problem, QStringView command);

// The same when a value is given that the option does not take.
QString takesText(const OptionName& option);

} // namespace nimbrel::cli
