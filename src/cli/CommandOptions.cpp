// SPDX-License-Identifier: MIT
#include "cli/CommandOptions.h"

#include <algorithm>

namespace nimbrel::cli {
namespace {

// An exact match, so a shortened name is not recognised. The pointer leads into the caller's array
// and is kept in GivenOption and OptionProblem; that array must outlive the words read.
const OptionName* optionNamed(QStringView name, std::span<const OptionName> options) {
    const auto found =
        std::find_if(options.begin(), options.end(),
                     [name](const OptionName& option) { return option.name == name; });
    return found == options.end() ? nullptr : &*found;
}

// Fills `result` in place: the batch reads a command a line, and moving the words would cost
// more than reading them.
class Reader {
public:
    Reader(Words words, std::span<const OptionName> options, CommandWords& result)
        : m_words(words), m_options(options), m_result(result) {}

    void read() {
        for (m_next = 0; m_next < m_words.size();) {
            // Steps past the word before looking at it, so that readOption finds the value at
            // m_next. For "1200 --offset -5" the option is word 1, m_next is then 2, and "-5" is
            // taken as its value, never seen as a word of its own.
            const QString& word = m_words[m_next++];
            if (!word.startsWith(u'-'))
                m_result.operands.append(word);
            else if (word == u"-h" || word == u"--help")
                m_result.help = true;
            else if (word == u"--")
                readOperands();
            else if (word.startsWith(u"--"))
                readOption(word);
            else // one hyphen begins a negative number, or names standard input
                m_result.operands.append(word);
        }
    }

private:
    void readOption(const QString& word) {
        // The whole word when it holds no "=".
        const QStringView name = QStringView(word).left(word.indexOf(u'='));
        // In "--offset=-5" the "=" is at 8, so the name has 8 units and the value starts at 9.
        // "--offset=" counts as written, with an empty value.
        const bool valueWritten = name.size() < word.size(); // --name=value
        const OptionName* option = optionNamed(name, m_options);
        if (!option)
            return complain(OptionProblem::Kind::Unknown, word, nullptr);
        if (!option->takesValue()) {
            if (valueWritten)
                return complain(OptionProblem::Kind::UnwantedValue, word, option);
            // A repeated flag is simply added again; only options with a value are refused the
            // second time.
            m_result.options.append({option, {}});
            return;
        }
        if (m_result.has(option->name))
            return complain(OptionProblem::Kind::Twice, word, option);
        if (valueWritten)
            m_result.options.append({option, word.sliced(name.size() + 1)});
        else if (m_next < m_words.size())
            m_result.options.append({option, m_words[m_next++]});
        else
            complain(OptionProblem::Kind::MissingValue, word, option);
    }

    // Takes even "-h" or "--offset" as they stand, and leaves m_next at the end, which also ends
    // the loop in read().
    void readOperands() {
        for (; m_next < m_words.size(); ++m_next)
            m_result.operands.append(m_words[m_next]);
    }

    // Keeps the first problem and lets reading go on, so a later --help is still noticed.
    void complain(OptionProblem::Kind kind, const QString& word, const OptionName* option) {
        if (!m_result.problem)
            m_result.problem = OptionProblem{kind, word, option};
    }

    Words m_words;
    std::span<const OptionName> m_options;
    size_t m_next = 0;
    CommandWords& m_result;
};

} // namespace

// The pointer leads into `options`, so it holds only while these words live unchanged. For a flag
// it points to an empty string, which is how has() tells given from absent.
const QString* CommandWords::value(QStringView name) const {
    for (const GivenOption& given : options)
        if (given.option->name == name)
            return &given.value;
    return nullptr;
}

CommandWords readCommandWords(Words words, std::span<const OptionName> options) {
    CommandWords result;
    Reader(words, options, result).read();
    return result;
}

QString takesText(const OptionName& option) {
    return option.name + QStringLiteral(" takes ") + option.takes;
}

QString problemText(const OptionProblem& problem, QStringView command) {
    switch (problem.kind) {
    // Leaves the switch because `option` is null for this kind; the other cases dereference it.
    case OptionProblem::Kind::Unknown:
        break;
    case OptionProblem::Kind::MissingValue:
        return takesText(*problem.option);
    case OptionProblem::Kind::UnwantedValue:
        return problem.option->name + QStringLiteral(" takes no value");
    case OptionProblem::Kind::Twice:
        return problem.option->name + QStringLiteral(" is given twice");
    }
    return QStringLiteral("%1 has no option %2").arg(command, problem.word);
}

} // namespace nimbrel::cli
