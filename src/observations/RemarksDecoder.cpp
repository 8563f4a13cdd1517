// SPDX-License-Identifier: MIT
#include "observations/RemarksDecoder.h"

#include "observations/GroupRecorder.h"
#include "observations/RemarkPhrases.h"
#include "observations/ReportCodes.h"
#include "observations/ReportGroups.h"
#include "observations/WeatherSpells.h"

#include <cmath>

namespace nimbrel::observations {
namespace {

// snTTT: a sign digit (0 above zero, 1 below) and tenths of a degree.
std::optional<double> tenthsOfDegree(QStringView text) {
    const auto value = text.size() == 4 && (text[0] == u'0' || text[0] == u'1')
                           ? number(text.sliced(1))
                           : std::nullopt;
    if (!value)
        return std::nullopt;
    return (text[0] == u'1' ? -*value : *value) / 10.0;
}

// Hundredths of an inch; none for an amount that could not be determined (////).
std::optional<std::optional<double>> inches(QStringView text) {
    if (text.size() == 4 && allSlashes(text))
        return std::optional<double>();
    const auto hundredths = text.size() == 4 ? number(text) : std::nullopt;
    if (!hundredths)
        return std::nullopt;
    return std::optional<double>(*hundredths / 100.0);
}

class RemarksReader {
public:
    RemarksReader(std::span<const QStringView> words, Report& report, GroupRecorder& groups)
        : m_words(words), m_report(report), m_remarks(report.remarks), m_groups(groups) {}

    void read() {
        m_groups.understood(m_words[0], [] { return GroupMeanings::remarksStart(); });
        if (m_words.size() > 1)
            m_remarks.text =
                QStringView(m_words[1].data(),
                            m_words.back().data() + m_words.back().size() - m_words[1].data())
                    .toString();
        for (m_at = 1; m_at < qsizetype(m_words.size());) {
            if (readNumbers() || readPhrases())
                continue;
            if (m_freeStart < 0)
                m_freeStart = m_at;
            ++m_at;
        }
        keepFreeText();
    }

private:
    QStringView span(qsizetype from, qsizetype to) const {
        const QStringView last = m_words[size_t(to - 1)];
        return QStringView(m_words[size_t(from)].data(),
                           last.data() + last.size() - m_words[size_t(from)].data());
    }

    // The words before the group being read that carried no numbers: one remark, as written.
    void keepFreeText() {
        if (m_freeStart >= 0)
            m_groups.understood(span(m_freeStart, m_at),
                                [] { return GroupMeanings::freeRemark(); });
        m_freeStart = -1;
    }

    template <typename Meaning> bool take(qsizetype count, Meaning&& meaning) {
        keepFreeText();
        m_groups.understood(span(m_at, m_at + count), meaning);
        m_at += count;
        return true;
    }

    bool readNumbers() {
        const QStringView w = m_words[size_t(m_at)];
        if (const auto type = w.size() == 3 || (w.size() == 4 && w[3] == u'A')
                                  ? stationTypeOf(w.first(3))
                                  : std::nullopt) {
            m_remarks.stationType = type;
            return take(1, [&] { return GroupMeanings::stationType(*type); });
        }
        if (w.startsWith(u"SLP"))
            return readSeaLevelPressure(w);
        if ((w.size() == 9 || w.size() == 5) && w.startsWith(u'T') && readTemperatures(w))
            return true;
        if (w.size() == 5 && w[0] != u'T')
            if (readFiveFigures(w))
                return true;
        if (w.size() == 9 && w.startsWith(u'4')) {
            const auto maximum = tenthsOfDegree(w.sliced(1, 4));
            const auto minimum = tenthsOfDegree(w.sliced(5));
            if (maximum && minimum) {
                m_remarks.dayMaximumC = maximum;
                m_remarks.dayMinimumC = minimum;
                return take(1, [&] { return GroupMeanings::dayExtremes(*maximum, *minimum); });
            }
        }
        if (const auto spells = readWeatherSpells(w))
            return take(1, [&] { return GroupMeanings::weatherSpells(*spells); });
        return readPeakWind();
    }

    bool readSeaLevelPressure(QStringView w) {
        if (w == u"SLPNO")
            return take(1, [] { return GroupMeanings::seaLevelPressure(std::nullopt); });
        const auto tenths = w.size() == 6 ? number(w.sliced(3)) : std::nullopt;
        if (!tenths)
            return false;
        // The thousands and hundreds are left out: 982 is 998.2 hPa, 114 is 1011.4 hPa.
        const double hectopascals = (*tenths < 500 ? 10000 + *tenths : 9000 + *tenths) / 10.0;
        m_remarks.seaLevelPressureHpa = hectopascals;
        return take(1, [&] { return GroupMeanings::seaLevelPressure(hectopascals); });
    }

    // TsTTTsDDD, or TsTTT without the dewpoint. Tenths more than a degree away from the body's
    // whole degrees contradict them (T01451272 beside 15/12): one of the two is wrong, and the
    // tenths are used nowhere.
    bool readTemperatures(QStringView w) {
        const auto temperature = tenthsOfDegree(w.sliced(1, 4));
        const auto dewpoint = w.size() == 9 ? tenthsOfDegree(w.sliced(5)) : std::nullopt;
        if (!temperature || (w.size() == 9 && !dewpoint))
            return false;
        const auto contradicts = [](const std::optional<double>& tenths,
                                    const std::optional<double>& whole) {
            return tenths && whole && std::abs(*tenths - *whole) > 1.0;
        };
        if (contradicts(temperature, m_report.temperatureC) ||
            contradicts(dewpoint, m_report.dewpointC)) {
            keepFreeText();
            m_groups.notUnderstood(w, NotUnderstood::Implausible);
            ++m_at;
            return true;
        }
        m_remarks.temperatureC = temperature;
        m_remarks.dewpointC = dewpoint;
        return take(1, [&] { return GroupMeanings::preciseTemperatures(temperature, dewpoint); });
    }

    bool readFiveFigures(QStringView w) {
        const QChar kind = w[0];
        if (kind == u'1' || kind == u'2') {
            const auto value = tenthsOfDegree(w.sliced(1));
            if (!value)
                return false;
            (kind == u'1' ? m_remarks.sixHourMaximumC : m_remarks.sixHourMinimumC) = value;
            return take(1, [&] { return GroupMeanings::extreme(kind == u'1', 6, *value); });
        }
        if (kind == u'5')
            return readTendency(w);
        const auto amount = inches(w.sliced(1));
        if (!amount)
            return false;
        if (kind == u'P') {
            m_remarks.hourlyPrecipitationIn = *amount;
            return take(1, [&] { return GroupMeanings::precipitation(1, *amount); });
        }
        if (kind == u'6') {
            m_remarks.periodPrecipitationIn = *amount;
            return take(1, [&] { return GroupMeanings::precipitation(6, *amount); });
        }
        if (kind == u'7') {
            m_remarks.dayPrecipitationIn = *amount;
            return take(1, [&] { return GroupMeanings::precipitation(24, *amount); });
        }
        return false;
    }

    bool readTendency(QStringView w) {
        const auto characteristic = number(w.sliced(1, 1));
        if (!characteristic || *characteristic > 8)
            return false;
        PressureTendency tendency{*characteristic, std::nullopt};
        if (const auto tenths = number(w.sliced(2))) {
            const double change = *tenths / 10.0;
            tendency.changeHpa = *characteristic >= 5 ? -change : change;
        } else if (!allSlashes(w.sliced(2))) {
            return false;
        }
        m_remarks.tendency = tendency;
        return take(1, [&] { return GroupMeanings::tendency(tendency); });
    }

    // The remarks written in words, and the flags of an automatic station.
    bool readPhrases() {
        const Words words = m_words.subspan(size_t(m_at));
        const QStringView w = words.front();
        if (w == u"$") {
            m_remarks.maintenance = true;
            return take(1, [] { return GroupMeanings::maintenance(); });
        }
        if (const auto change = pressureChangeOf(w)) {
            m_remarks.pressureChange = change;
            return take(1, [&] { return GroupMeanings::pressureChange(*change); });
        }
        if (const auto out = readSensorOut(words)) {
            m_remarks.missing.append(out->value);
            return take(out->words, [&] { return GroupMeanings::sensorOut(out->value); });
        }
        if (const auto lightning = readLightning(words)) {
            m_remarks.lightning.append(lightning->value);
            return take(lightning->words,
                        [&] { return GroupMeanings::lightning(lightning->value); });
        }
        return readRanges(words) || readLayersAndAltitude(words);
    }

    bool readRanges(Words words) {
        if (const auto ceiling = m_remarks.ceilingFt ? std::nullopt : readVariableCeiling(words)) {
            m_remarks.ceilingFt = ceiling->value;
            return take(ceiling->words,
                        [&] { return GroupMeanings::variableCeiling(ceiling->value); });
        }
        if (const auto visibility =
                m_remarks.visibilityMiles ? std::nullopt : readVariableVisibility(words)) {
            m_remarks.visibilityMiles = visibility->value;
            return take(visibility->words,
                        [&] { return GroupMeanings::variableVisibility(visibility->value); });
        }
        return false;
    }

    bool readLayersAndAltitude(Words words) {
        if (const auto layers = readLayers(words.front())) {
            m_remarks.layers.append(*layers);
            return take(1, [&] { return GroupMeanings::layers(*layers); });
        }
        if (const auto altitude = readDensityAltitude(words)) {
            m_remarks.densityAltitudeFt = altitude->value;
            return take(altitude->words,
                        [&] { return GroupMeanings::densityAltitude(altitude->value); });
        }
        if (const auto next = readNextForecast(words)) {
            m_report.nextForecast = next->value;
            return take(next->words, [&] {
                return GroupMeanings::forecastNote(ForecastNote::NextForecast, next->value);
            });
        }
        return false;
    }

    // PK WND dddff(f)/(hh)mm
    bool readPeakWind() {
        if (m_words[size_t(m_at)] != u"PK" || m_at + 2 >= qsizetype(m_words.size()) ||
            m_words[size_t(m_at + 1)] != u"WND")
            return false;
        const QStringView value = m_words[size_t(m_at + 2)];
        const qsizetype slash = value.indexOf(u'/');
        if (slash < 5 || slash > 6)
            return false;
        const auto direction = number(value.first(3));
        const auto speed = number(value.sliced(3, slash - 3));
        const QStringView time = value.sliced(slash + 1);
        if (time.size() != 2 && time.size() != 4)
            return false;
        const auto clock = number(time);
        if (!direction || !speed || !clock)
            return false;
        PeakWind wind{*direction, *speed, std::nullopt, *clock % 100};
        if (time.size() == 4)
            wind.hour = *clock / 100;
        if (wind.minute > 59 || wind.hour.value_or(0) > 23 || *direction > 360)
            return false;
        m_remarks.peakWind = wind;
        return take(3, [&] { return GroupMeanings::peakWind(wind); });
    }

    std::span<const QStringView> m_words;
    Report& m_report;
    Remarks& m_remarks;
    GroupRecorder& m_groups;
    qsizetype m_at = 0;
    qsizetype m_freeStart = -1;
};

} // namespace

void decodeRemarks(std::span<const QStringView> words, Report& report, GroupRecorder& groups) {
    RemarksReader(words, report, groups).read();
}

} // namespace nimbrel::observations
