// SPDX-License-Identifier: MIT
#include "observations/WeatherCodes.h"

#include "observations/ReportCodes.h"

#include <QCoreApplication>
#include <array>

namespace nimbrel::observations {
namespace {

// Keeps the codes and words of present weather in two tables indexed by enumeration value, and
// both reads and writes codes through them. An enumerator is cast straight to its row to get its
// code or words, and a search by code casts the row number back to an enumerator, so both
// directions depend on the same order. Writing a whole group joins the single codes taken from
// these rows.
struct Code {
    QStringView code;
    const char* words;
};

// In the order of the enumerations.
constexpr std::array<Code, 8> descriptors{{
    {u"MI", QT_TRANSLATE_NOOP("GroupMeanings", "shallow %1")},
    {u"PR", QT_TRANSLATE_NOOP("GroupMeanings", "partial %1")},
    {u"BC", QT_TRANSLATE_NOOP("GroupMeanings", "patches of %1")},
    {u"DR", QT_TRANSLATE_NOOP("GroupMeanings", "low drifting %1")},
    {u"BL", QT_TRANSLATE_NOOP("GroupMeanings", "blowing %1")},
    {u"SH", QT_TRANSLATE_NOOP("GroupMeanings", "showers of %1")},
    {u"TS", QT_TRANSLATE_NOOP("GroupMeanings", "thunderstorm with %1")},
    {u"FZ", QT_TRANSLATE_NOOP("GroupMeanings", "freezing %1")},
}};
// QT_TRANSLATE_NOOP only marks a string for extraction: the row keeps the source text, which has
// to be looked up under the same context to be translated.
constexpr std::array<Code, 22> phenomena{{
    {u"DZ", QT_TRANSLATE_NOOP("GroupMeanings", "drizzle")},
    {u"RA", QT_TRANSLATE_NOOP("GroupMeanings", "rain")},
    {u"SN", QT_TRANSLATE_NOOP("GroupMeanings", "snow")},
    {u"SG", QT_TRANSLATE_NOOP("GroupMeanings", "snow grains")},
    {u"IC", QT_TRANSLATE_NOOP("GroupMeanings", "ice crystals")},
    {u"PL", QT_TRANSLATE_NOOP("GroupMeanings", "ice pellets")},
    {u"GR", QT_TRANSLATE_NOOP("GroupMeanings", "hail")},
    {u"GS", QT_TRANSLATE_NOOP("GroupMeanings", "small hail or snow pellets")},
    {u"UP", QT_TRANSLATE_NOOP("GroupMeanings", "unknown precipitation")},
    {u"BR", QT_TRANSLATE_NOOP("GroupMeanings", "mist")},
    {u"FG", QT_TRANSLATE_NOOP("GroupMeanings", "fog")},
    {u"FU", QT_TRANSLATE_NOOP("GroupMeanings", "smoke")},
    {u"VA", QT_TRANSLATE_NOOP("GroupMeanings", "volcanic ash")},
    {u"DU", QT_TRANSLATE_NOOP("GroupMeanings", "widespread dust")},
    {u"SA", QT_TRANSLATE_NOOP("GroupMeanings", "sand")},
    {u"HZ", QT_TRANSLATE_NOOP("GroupMeanings", "haze")},
    {u"PY", QT_TRANSLATE_NOOP("GroupMeanings", "spray")},
    {u"PO", QT_TRANSLATE_NOOP("GroupMeanings", "dust or sand whirls")},
    {u"SQ", QT_TRANSLATE_NOOP("GroupMeanings", "squalls")},
    {u"FC", QT_TRANSLATE_NOOP("GroupMeanings", "funnel cloud")},
    {u"SS", QT_TRANSLATE_NOOP("GroupMeanings", "sandstorm")},
    {u"DS", QT_TRANSLATE_NOOP("GroupMeanings", "duststorm")},
}};

// Enum appears only in the return type, so the caller must name it, while N is deduced. The first
// matching row's number becomes the enumerator: "TS" matches at row 6 and gives
// WeatherDescriptor(6).
template <typename Enum, size_t N>
std::optional<Enum> indexIn(const std::array<Code, N>& table, QStringView code) {
    for (size_t i = 0; i < N; ++i)
        if (isCode(code, table[i].code))
            return Enum(i);
    return std::nullopt;
}

} // namespace

// The subscript is unchecked, so the value must be an enumerator that has a row. The view points
// into a string literal and stays valid for the whole run.
QStringView code(WeatherDescriptor descriptor) {
    return descriptors[size_t(descriptor)].code;
}

QStringView code(Phenomenon phenomenon) {
    return phenomena[size_t(phenomenon)].code;
}

const char* words(WeatherDescriptor descriptor) {
    return descriptors[size_t(descriptor)].words;
}

const char* words(Phenomenon phenomenon) {
    return phenomena[size_t(phenomenon)].words;
}

std::optional<WeatherDescriptor> descriptorOf(QStringView code) {
    return indexIn<WeatherDescriptor>(descriptors, code);
}

std::optional<Phenomenon> phenomenonOf(QStringView code) {
    return indexIn<Phenomenon>(phenomena, code);
}

QString code(const Weather& weather) {
    // Either statement stands for the whole group, so intensity, vicinity and the lists are
    // ignored.
    if (weather.statement == WeatherStatement::NoSignificantWeather)
        return QStringLiteral("NSW");
    if (weather.statement == WeatherStatement::NotObserved)
        return QStringLiteral("//");
    QString text;
    // Moderate is written without a sign; whatever is neither Moderate nor Light gets the plus.
    if (weather.intensity != Intensity::Moderate)
        text += weather.intensity == Intensity::Light ? u'-' : u'+';
    if (weather.vicinity)
        text += u"VC";
    // Descriptors precede phenomena and each list keeps its own order: heavy, SH, then RA and SN
    // give "+SHRASN".
    for (WeatherDescriptor descriptor : weather.descriptors)
        text += code(descriptor);
    for (Phenomenon phenomenon : weather.phenomena)
        text += code(phenomenon);
    return text;
}

} // namespace nimbrel::observations
