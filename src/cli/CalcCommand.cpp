#include "cli/CalcCommand.h"

#include "calculators/Conversions.h"

#include <functional>
#include <optional>

namespace nimbrel {
namespace {

using Status = CommandResult::Status;

struct Arguments {
    QStringList values;
    QStringList flags;
};

struct Command {
    const char* name;
    int valueCount;
    QStringList flags; // the options this command takes
    std::function<std::optional<PageOutcome>(const Arguments&)> run; // nullopt: a usage error
};

const QStringList allOptions{"--metric", "--celsius", "--offset", "--batch", "--help", "--version"};

const QList<Command>& commands() {
    static const QList<Command> table{
        {"convert",
         2,
         {},
         [](const Arguments& a) -> std::optional<PageOutcome> {
             if (!conversionUnits().contains(a.values[1]))
                 return std::nullopt;
             return convert(a.values[0], a.values[1]);
         }},
    };
    return table;
}

CommandResult usageError(const QString& complaint) {
    return {Status::Usage, {complaint}};
}

// A word that is one of the listed options is an option wherever it stands; any other word,
// "-5" among them, is a value.
Arguments splitArguments(const QStringList& words) {
    Arguments arguments;
    for (qsizetype i = 1; i < words.size(); ++i)
        (allOptions.contains(words[i]) ? arguments.flags : arguments.values).append(words[i]);
    return arguments;
}

CommandResult resultOf(const PageOutcome& outcome) {
    if (outcome.message && outcome.message->role == PageMessage::Role::Problem)
        return {Status::Message, {outcome.message->text}};
    if (outcome.message)
        return {Status::Ok,
                {outcome.message->caption + QStringLiteral(": ") + outcome.message->text}};
    QStringList texts;
    for (const ResultText& result : outcome.results)
        if (!result.text.isEmpty())
            texts.append(result.text);
    return {texts.isEmpty() ? Status::None : Status::Ok, texts};
}

} // namespace

CommandResult runCommand(const QStringList& words) {
    if (words.isEmpty())
        return usageError(QStringLiteral("no command given"));
    for (const Command& command : commands()) {
        if (words[0] != QLatin1String(command.name))
            continue;
        const Arguments arguments = splitArguments(words);
        for (const QString& flag : arguments.flags)
            if (!command.flags.contains(flag))
                return usageError(QStringLiteral("%1 does not take %2").arg(words[0], flag));
        if (arguments.values.size() != command.valueCount)
            return usageError(
                QStringLiteral("%1 takes %2 values").arg(words[0]).arg(command.valueCount));
        const std::optional<PageOutcome> outcome = command.run(arguments);
        if (!outcome)
            return usageError(QStringLiteral("unknown unit or index for %1").arg(words[0]));
        return resultOf(*outcome);
    }
    return usageError(QStringLiteral("unknown command \"%1\"").arg(words[0]));
}

QString usageText() {
    return QStringLiteral("usage:\n"
                          "  nimbrel-calc convert VALUE UNIT\n"
                          "  nimbrel-calc --batch\n"
                          "  nimbrel-calc --help | --version\n"
                          "UNIT: ") +
           conversionUnits().join(QStringLiteral(", "));
}

} // namespace nimbrel
