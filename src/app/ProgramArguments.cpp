// SPDX-License-Identifier: MIT
#include "app/ProgramArguments.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace nimbrel::app {
namespace {

// The options Qt's application object and its platform plugins consume, by the name after the
// dash: alone, with the next word as their value, or with a value after "=".
constexpr std::array<std::u16string_view, 6> qtFlags{u"reverse", u"widgetcount", u"sync",
                                                     u"nograb",  u"dograb",      u"testability"};
constexpr std::array<std::u16string_view, 15> qtOptionsWithValue{u"platform",
                                                                 u"platformpluginpath",
                                                                 u"platformtheme",
                                                                 u"plugin",
                                                                 u"qwindowgeometry",
                                                                 u"geometry",
                                                                 u"qwindowicon",
                                                                 u"icon",
                                                                 u"qwindowtitle",
                                                                 u"title",
                                                                 u"session",
                                                                 u"display",
                                                                 u"name",
                                                                 u"style",
                                                                 u"stylesheet"};
constexpr std::array<std::u16string_view, 6> qtOptionsWithAttachedValue{
    u"style=", u"stylesheet=", u"session=", u"qmljsdebugger=", u"dialogs=", u"fontengine="};

template <size_t N> bool listed(const std::array<std::u16string_view, N>& names, QStringView name) {
    for (std::u16string_view listedName : names)
        if (name == QStringView(listedName))
            return true;
    return false;
}

bool hasAttachedValue(QStringView name) {
    for (std::u16string_view prefix : qtOptionsWithAttachedValue)
        if (name.startsWith(QStringView(prefix)))
            return true;
    return false;
}

QString refusal(const QString& what) {
    return QStringLiteral("nimbrel: %1; run \"nimbrel --help\" for the options").arg(what);
}

} // namespace

ProgramArguments readProgramArguments(const QStringList& arguments) {
    ProgramArguments result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        if (word == QLatin1String("--help") || word == QLatin1String("-h")) {
            if (result.action == ProgramArguments::Action::Start)
                result.action = ProgramArguments::Action::Help;
            continue;
        }
        if (word == QLatin1String("--version") || word == QLatin1String("-v")) {
            if (result.action == ProgramArguments::Action::Start)
                result.action = ProgramArguments::Action::Version;
            continue;
        }
        if (!word.startsWith(u'-') || word.size() < 2)
            return {ProgramArguments::Action::Refuse,
                    refusal(QStringLiteral("unexpected argument \"%1\"").arg(word)),
                    {},
                    false,
                    false};
        // Qt takes its options with one dash or two.
        const QStringView name = QStringView(word).sliced(word.startsWith(u"--") ? 2 : 1);
        if (listed(qtFlags, name) || hasAttachedValue(name))
            continue;
        if (!listed(qtOptionsWithValue, name))
            return {ProgramArguments::Action::Refuse,
                    refusal(QStringLiteral("unknown option \"%1\"").arg(word)),
                    {},
                    false,
                    false};
        // A value option at the very end has no value; Qt leaves it alone, and so do we.
        if (i + 1 == arguments.size())
            continue;
        const QString& value = arguments[++i];
        if (name == u"display")
            result.display = value;
        if (name == u"display" || name == u"platform")
            result.windowSystemGiven = true;
        if (name == u"platform")
            result.platformGiven = true;
    }
    return result;
}

QString programHelpText() {
    return QStringLiteral(R"(usage: nimbrel [--help | --version] [Qt options]
Weather tools for observers, storm spotters and forecasters: unit conversions, wind chill,
heat index, humidity, dewpoint, stability indices, UTC and map times, a METAR and TAF decoder
and a sounding analysis (Reference menu). If Nimbrel already runs in this desktop session,
its window comes forward instead of a second copy starting.

  -h, --help     print this help and exit
  -v, --version  print the version and exit

Qt's own options, such as -platform, -display, -style and -qwindowtitle, are passed to Qt.
The same calculations without a window: nimbrel-calc --help. The manual: man nimbrel.)");
}

QString programVersionText() {
    return QStringLiteral("nimbrel " NIMBREL_VERSION);
}

int printedStatus(std::FILE* stream, const QString& text, int status) {
    const QByteArray line = text.toLocal8Bit() + '\n';
    errno = 0;
    const bool written = std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()),
                                     stream) == static_cast<size_t>(line.size()) &&
                         std::fflush(stream) == 0;
    if (written || status != 0)
        return status;
    std::fprintf(stderr, "nimbrel: cannot write the output: %s\n",
                 std::strerror(errno ? errno : EIO));
    return outputFailure;
}

} // namespace nimbrel::app
