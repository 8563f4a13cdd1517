// SPDX-License-Identifier: MIT
#include "observations/RemarkPhrases.h"

#include "observations/ReportCodes.h"
#include "observations/ReportGroups.h"
#include "observations/WeatherCodes.h"

namespace nimbrel::observations {
namespace {

// Recognises remarks that run over several words, and layer lists packed into one. Each reader
// checks its words from the front and returns the value with the number of words it used, which
// the caller skips. The readers keep no state and change nothing, so a failed one leaves the words
// free for the next. They look ahead through a bounds-checked lookup that gives an empty view past
// the end, so a remark cut short fails to match instead of reading beyond the span.
QStringView wordAt(Words words, qsizetype i) {
    return i < qsizetype(words.size()) ? words[size_t(i)] : QStringView();
}

// DSNT, VC, OHD, ALQDS, a compass point or two joined by a dash, and AND between them.
bool isPlace(QStringView word) {
    if (word == u"DSNT" || word == u"VC" || word == u"OHD" || word == u"OVRHD" ||
        word == u"ALQDS" || word == u"AND")
        return true;
    const qsizetype dash = word.indexOf(u'-');
    if (dash < 0)
        return compassPointOf(word).has_value();
    // Both halves must be points, so NE-E is a place while NE- followed by something else ends the
    // run.
    return compassPointOf(word.first(dash)) && compassPointOf(word.sliced(dash + 1));
}

// 2, 1/2, 3/4: whole or a fraction.
std::optional<double> miles(QStringView text) {
    const qsizetype slash = text.indexOf(u'/');
    if (slash < 0) {
        const auto whole = text.size() <= 2 ? number(text) : std::nullopt;
        return whole ? std::optional<double>(*whole) : std::nullopt;
    }
    // 3/4 gives 0.75. A zero below the slash is refused before the division, and so is a fraction
    // of one or more, such as 4/4.
    const auto top = number(text.first(slash));
    const auto bottom = number(text.sliced(slash + 1));
    if (!top || !bottom || *bottom == 0 || *top >= *bottom)
        return std::nullopt;
    return double(*top) / *bottom;
}

} // namespace

std::optional<Phrase<Lightning>> readLightning(Words words) {
    Lightning lightning;
    lightning.frequency = lightningFrequencyOf(wordAt(words, 0));
    // Counts the words used so far: the frequency is optional, so LTG stands at 0 or 1.
    qsizetype at = lightning.frequency ? 1 : 0;
    const QStringView word = wordAt(words, at);
    // LTG and whole pairs of letters make an odd length, as in LTGICCG with 7. The check keeps
    // every two-letter cut below inside the word; LTG alone passes with no kinds.
    if (!word.startsWith(u"LTG") || word.size() % 2 == 0)
        return std::nullopt;
    for (qsizetype i = 3; i < word.size(); i += 2) {
        const auto kind = lightningKindOf(word.sliced(i, 2));
        if (!kind)
            return std::nullopt;
        lightning.kinds.append(*kind);
    }
    const qsizetype first = ++at;
    // Stops at the first word that is no place; past the end it relies on the empty view matching
    // none.
    while (isPlace(wordAt(words, at)))
        ++at;
    // Spans from the first place word to the end of the last, spaces included, so the words must
    // be views into one text. The copy made here no longer depends on that text.
    if (at > first)
        lightning.where = QStringView(words[size_t(first)].data(),
                                      words[size_t(at - 1)].data() + words[size_t(at - 1)].size() -
                                          words[size_t(first)].data())
                              .toString();
    return Phrase<Lightning>{lightning, at};
}

std::optional<Phrase<VariableRange>> readVariableCeiling(Words words) {
    const QStringView range = wordAt(words, 1);
    if (wordAt(words, 0) != u"CIG" || range.size() != 7 || range[3] != u'V')
        return std::nullopt;
    // 020V150 gives 2000 and 15000 ft; equal or reversed figures are refused.
    const auto lowest = number(range.first(3));
    const auto highest = number(range.sliced(4));
    if (!lowest || !highest || *highest <= *lowest)
        return std::nullopt;
    return Phrase<VariableRange>{{*lowest * 100.0, *highest * 100.0}, 2};
}

std::optional<Phrase<VariableRange>> readVariableVisibility(Words words) {
    if (wordAt(words, 0) != u"VIS")
        return std::nullopt;
    qsizetype at = 1;
    // A whole number before the lowest one's fraction: VIS 1 1/2V3.
    const auto whole = wordAt(words, 2).contains(u'V') ? miles(wordAt(words, 1)) : std::nullopt;
    if (whole)
        ++at;
    const QStringView range = wordAt(words, at);
    const qsizetype v = range.indexOf(u'V');
    // Refuses a word with no V or with nothing before it. After a separate whole number the lowest
    // value must go on with a fraction, so VIS 1 2V3 is no range.
    if (v <= 0 || (whole && !range.first(v).contains(u'/')))
        return std::nullopt;
    const auto lowest = miles(range.first(v));
    auto highest = miles(range.sliced(v + 1));
    if (!lowest || !highest)
        return std::nullopt;
    ++at;
    // A fraction after the highest one's whole number: VIS 3/4V1 1/2.
    if (const QStringView next = wordAt(words, at);
        next.contains(u'/') && !range.sliced(v + 1).contains(u'/'))
        if (const auto fraction = miles(next)) {
            *highest += *fraction;
            ++at;
        }
    // The whole number joins the lowest value only here, so the comparison sees complete figures:
    // VIS 1 1/2V3 compares 1.5 with 3.
    const VariableRange value{whole.value_or(0) + *lowest, *highest};
    if (value.highest <= value.lowest)
        return std::nullopt;
    return Phrase<VariableRange>{value, at};
}

std::optional<Phrase<SensorOut>> readSensorOut(Words words) {
    const auto sensor = missingSensorOf(wordAt(words, 0));
    if (!sensor)
        return std::nullopt;
    Phrase<SensorOut> phrase{{*sensor, {}}, 1};
    const QStringView place = wordAt(words, 1);
    const bool second =
        *sensor == MissingSensor::SecondVisibility || *sensor == MissingSensor::SecondCeiling;
    // Only these two sensors take a location. A next word that is none is not counted and stays
    // for the following remark.
    if (second && ((place.startsWith(u"RWY") && place.size() > 3) || compassPointOf(place))) {
        phrase.value.location = place.toString();
        phrase.words = 2;
    }
    return phrase;
}

std::optional<Phrase<int>> readDensityAltitude(Words words) {
    const QStringView feet = wordAt(words, 2);
    if (wordAt(words, 0) != u"DENSITY" || wordAt(words, 1) != u"ALT" || !feet.endsWith(u"FT"))
        return std::nullopt;
    const bool minus = feet.startsWith(u'-');
    // The sign is cut off first and FT last: -300FT leaves 300, which becomes -300.
    const auto value = number(feet.sliced(minus ? 1 : 0).chopped(2));
    if (!value)
        return std::nullopt;
    return Phrase<int>{minus ? -*value : *value, 3};
}

std::optional<Phrase<std::optional<DayTime>>> readNextForecast(Words words) {
    const QStringView first = wordAt(words, 0);
    if ((first != u"NXT" && first != u"NEXT") || wordAt(words, 1) != u"FCST" ||
        wordAt(words, 2) != u"BY")
        return std::nullopt;
    if (const auto time = readZuluTime(wordAt(words, 3)))
        return Phrase<std::optional<DayTime>>{time->time, 4};
    // The three words are enough to know the remark; an unreadable time is not counted and is left
    // to the caller.
    return Phrase<std::optional<DayTime>>{std::nullopt, 3};
}

std::optional<QList<LayerOktas>> readLayers(QStringView word) {
    QList<LayerOktas> layers;
    while (!word.isEmpty()) {
        // The type's two or three letters, then the oktas.
        const qsizetype digit = word.size() > 3 && word[3].isDigit() ? 3 : 2;
        if (word.size() <= digit || !word[digit].isDigit() || word[digit] > u'8')
            return std::nullopt;
        const QStringView type = word.first(digit);
        LayerOktas layer{cloudGenusOf(type), std::nullopt, word[digit].digitValue()};
        // Only a two-letter type can be weather instead of cloud, as SN in SN2SC6. One unknown
        // type refuses the whole word, layers already read included.
        if (!layer.genus && digit == 2)
            layer.obscuring = phenomenonOf(type);
        if (!layer.genus && !layer.obscuring)
            return std::nullopt;
        layers.append(layer);
        word = word.sliced(digit + 1);
    }
    if (layers.isEmpty())
        return std::nullopt;
    return layers;
}

} // namespace nimbrel::observations
