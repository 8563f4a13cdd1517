// SPDX-License-Identifier: MIT
#include "observations/ReportDecoder.h"

#include "observations/DerivedValues.h"
#include "observations/GroupRecorder.h"
#include "observations/RemarksDecoder.h"
#include "observations/ReportCodes.h"
#include "observations/ReportGroups.h"

#include <QVarLengthArray>

namespace nimbrel::observations {
namespace {

using Tokens = QVarLengthArray<QStringView, 48>;

bool isStation(QStringView word) {
    if (word.size() != 4 || word[0] < u'A' || word[0] > u'Z')
        return false;
    return std::all_of(word.begin(), word.end(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    });
}

// The report's words, capitals, single blanks between them, nothing after an "=".
QString normalised(QStringView text) {
    const qsizetype end = text.indexOf(u'=');
    if (end >= 0)
        text = text.first(end);
    return text.toString().toUpper().simplified();
}

class Decoder {
public:
    Decoder(QStringView text, const DecodeOptions& options) : m_groups(m_report, options.meanings) {
        m_report.text = normalised(text);
        for (QStringView word : QStringView(m_report.text).tokenize(u' ', Qt::SkipEmptyParts))
            m_words.append(word);
        m_report.kind = options.bulletin.kind;
        m_bulletinModifiers = options.bulletin.modifiers;
    }

    Report decode() {
        readHeading();
        readValidityPeriod();
        readBody();
        addBulletinModifiers();
        closeForecastPeriods();
        completeAltimeter();
        m_report.derived = deriveValues(m_report);
        return std::move(m_report);
    }

private:
    bool more() const { return m_at < m_words.size(); }
    QStringView word() const { return m_words[m_at]; }
    QStringView next() const {
        return m_at + 1 < m_words.size() ? m_words[m_at + 1] : QStringView();
    }
    bool isTaf() const { return m_report.kind == ReportKind::Taf; }

    // Two neighbouring words read as one group.
    QStringView joined(qsizetype count) const {
        const QStringView first = m_words[m_at];
        const QStringView last = m_words[m_at + count - 1];
        return QStringView(first.data(), last.data() + last.size() - first.data());
    }

    void readHeading() {
        bool typeWritten = false;
        for (; more(); ++m_at) {
            const QStringView w = word();
            if (const auto kind = readReportKind(w);
                kind && !typeWritten && m_report.station.isEmpty()) {
                m_report.kind = kind;
                typeWritten = true;
                m_groups.understood(w, [&] { return GroupMeanings::kind(*kind); });
            } else if (const auto modifier = modifierOf(w)) {
                readModifier(w, *modifier);
            } else if (m_report.station.isEmpty() && !m_timeRead && isStation(w)) {
                m_report.station = w.toString();
                m_groups.understood(w, [&] { return GroupMeanings::station(m_report.station); });
            } else if (const auto time = m_timeRead ? std::nullopt : readReportTime(w)) {
                m_timeRead = true;
                recordTime(w, *time);
            } else {
                return;
            }
        }
    }

    void readModifier(QStringView w, Modifier modifier) {
        m_report.modifiers.append(modifier);
        m_groups.understood(w, [&] { return GroupMeanings::modifier(modifier); });
    }

    void recordTime(QStringView w, const Timestamp& time) {
        m_report.time = time.time;
        if (!time.time)
            m_groups.notUnderstood(w, NotUnderstood::ImpossibleTime);
        else
            m_groups.understood(w, [&] { return GroupMeanings::time(*time.time, isTaf()); });
    }

    // A validity period makes a report without a type word a TAF.
    void readValidityPeriod() {
        if (!more())
            return;
        auto validity = readValidity(word(), false);
        if (!validity && isTaf() && m_timeRead)
            validity = readValidity(word(), true);
        if (!validity)
            return;
        if (!m_report.kind)
            m_report.kind = ReportKind::Taf;
        m_report.validFrom = validity->first.time;
        m_report.validTo = validity->second.time;
        recordPeriodTimes(word(), validity->first, validity->second, [&] {
            return GroupMeanings::validity(m_report.validFrom, m_report.validTo);
        });
        ++m_at;
        ForecastPeriod base;
        base.from = m_report.validFrom;
        m_report.periods.append(base);
        m_target = &m_report.periods.back().conditions;
    }

    template <typename Meaning>
    void recordPeriodTimes(QStringView text, const Timestamp& from, const Timestamp& to,
                           Meaning&& meaning) {
        if (!from.time || !to.time)
            m_groups.notUnderstood(text, NotUnderstood::ImpossibleTime);
        else
            m_groups.understood(text, meaning);
    }

    void readBody() {
        while (more()) {
            if (word() == u"RMK") {
                decodeRemarks(std::span<const QStringView>(m_words.begin() + m_at, m_words.end()),
                              m_report, m_groups);
                return;
            }
            if (readChange() || readGroup())
                continue;
            m_groups.notUnderstood(word());
            ++m_at;
        }
    }

    ForecastPeriod& startPeriod(PeriodKind kind) {
        QList<ForecastPeriod>& periods = isTaf() ? m_report.periods : m_report.trends;
        ForecastPeriod period;
        period.kind = kind;
        periods.append(period);
        m_target = &periods.back().conditions;
        return periods.back();
    }

    // FM, BECMG, TEMPO, PROB30/40 [TEMPO] with their times; in a METAR NOSIG, BECMG, TEMPO and
    // the FM, TL and AT times after them.
    bool readChange() {
        const QStringView w = word();
        if (!isTaf())
            return readTrend(w);
        if (const auto from = readPrefixedTime(w, u"FM")) {
            ForecastPeriod& period = startPeriod(PeriodKind::From);
            period.from = from->time;
            recordChange(1, period, from->time.has_value());
            return true;
        }
        qsizetype count = 0;
        std::optional<int> probability;
        if (w.size() == 6 && w.startsWith(u"PROB") && (w.endsWith(u"30") || w.endsWith(u"40"))) {
            probability = w.sliced(4).toInt();
            count = 1;
        }
        const bool tempo = m_at + count < m_words.size() && m_words[m_at + count] == u"TEMPO";
        const bool becoming = !probability && w == u"BECMG";
        if (!probability && !tempo && !becoming)
            return false;
        count += (tempo || becoming) ? 1 : 0;
        ForecastPeriod& period = startPeriod(tempo      ? PeriodKind::Temporary
                                             : becoming ? PeriodKind::Becoming
                                                        : PeriodKind::Probability);
        period.probability = probability;
        bool timesRead = true;
        if (m_at + count < m_words.size()) {
            const QStringView times = m_words[m_at + count];
            auto validity = readValidity(times, false);
            if (!validity)
                validity = readHours(times);
            if (validity) {
                period.from = validity->first.time;
                period.to = validity->second.time;
                timesRead = period.from && period.to;
                ++count;
            }
        }
        recordChange(count, period, timesRead);
        return true;
    }

    void recordChange(qsizetype count, const ForecastPeriod& period, bool timesRead) {
        const QStringView text = joined(count);
        if (!timesRead)
            m_groups.notUnderstood(text, NotUnderstood::ImpossibleTime);
        else
            m_groups.understood(text, [&] { return GroupMeanings::period(period); });
        m_at += count;
    }

    bool readTrend(QStringView w) {
        const auto kind = periodKindOf(w);
        if (kind != PeriodKind::NoSignificantChange && kind != PeriodKind::Becoming &&
            kind != PeriodKind::Temporary)
            return false;
        ForecastPeriod& period = startPeriod(*kind);
        qsizetype count = 1;
        bool timesRead = true;
        for (; m_at + count < m_words.size(); ++count) {
            const QStringView time = m_words[m_at + count];
            const QStringView prefix = time.first(std::min<qsizetype>(2, time.size()));
            if (time.size() != 6 || (prefix != u"FM" && prefix != u"TL" && prefix != u"AT"))
                break;
            const auto read = readPrefixedTime(time, prefix);
            if (!read)
                break;
            timesRead = timesRead && read->time.has_value();
            (prefix == u"FM" ? period.from : prefix == u"TL" ? period.to : period.at) = read->time;
        }
        recordChange(count, period, timesRead);
        return true;
    }

    bool observed() const { return m_target == &m_report.observed; }

    // One group of the body, or of a period: true when it was read (and passed).
    bool readGroup() {
        const QStringView w = word();
        if (const auto modifier = modifierOf(w)) {
            readModifier(w, *modifier);
        } else if (const auto wind = readWind(w)) {
            m_target->wind = *wind;
            m_groups.understood(w, [&] { return GroupMeanings::wind(*wind); });
        } else if (const auto range = readWindRange(w); range && m_target->wind) {
            m_target->wind->from = range->first;
            m_target->wind->to = range->second;
            m_groups.understood(
                w, [&] { return GroupMeanings::windRange(range->first, range->second); });
        } else if (readVisibilityGroup(w) || readWeatherGroup(w) || readSkyGroup(w)) {
            return true;
        } else if (const auto rvr = observed() ? readRunwayVisualRange(w) : std::nullopt) {
            m_report.runwayVisualRanges.append(*rvr);
            m_groups.understood(w, [&] { return GroupMeanings::runwayVisualRange(*rvr); });
        } else if (const auto values = observed() ? readTemperatureDewpoint(w) : std::nullopt) {
            m_report.temperatureC = values->temperature;
            m_report.dewpointC = values->dewpoint;
            m_groups.understood(w, [&] {
                return GroupMeanings::temperatures(values->temperature, values->dewpoint);
            });
        } else if (const auto altimeter = readAltimeter(w)) {
            recordAltimeter(w, *altimeter);
        } else if (!readForecastGroup(w)) {
            return false;
        }
        ++m_at;
        return true;
    }

    void recordAltimeter(QStringView w, const Altimeter& altimeter) {
        (altimeter.inches ? m_report.altimeterInHg : m_report.altimeterHpa) = altimeter.value;
        m_groups.understood(
            w, [&] { return GroupMeanings::altimeter(altimeter.inches, altimeter.value); });
    }

    bool readForecastGroup(QStringView w) {
        if (const auto temperature = isTaf() ? readForecastTemperature(w) : std::nullopt) {
            m_report.forecastTemperatures.append(*temperature);
            m_groups.understood(w,
                                [&] { return GroupMeanings::forecastTemperature(*temperature); });
            return true;
        }
        if (const auto shear = readWindShear(w)) {
            m_target->windShear = *shear;
            m_groups.understood(w, [&] { return GroupMeanings::windShear(*shear); });
            return true;
        }
        return false;
    }

    bool readVisibilityGroup(QStringView w) {
        qsizetype count = 1;
        if (isWholeMiles(w) && next().endsWith(u"SM") && next().contains(u'/'))
            count = 2;
        const QStringView text = joined(count);
        if (const auto visibility = readVisibility(text); visibility && !m_target->visibility) {
            m_target->visibility = *visibility;
            m_groups.understood(text, [&] { return GroupMeanings::visibility(*visibility); });
        } else if (const auto lowest = readDirectionalVisibility(w);
                   lowest && m_target->visibility) {
            m_target->visibility->minimumMetres = lowest->first;
            m_target->visibility->minimumDirection = lowest->second;
            m_groups.understood(w, [&] {
                return GroupMeanings::directionalVisibility(lowest->first, lowest->second);
            });
        } else {
            return false;
        }
        m_at += count;
        return true;
    }

    // "+ TSRA" is read as "+TSRA".
    bool readWeatherGroup(QStringView w) {
        const bool lone = w == u"+" || w == u"-";
        if (const auto weather = lone ? readWeather(QString(w.toString() + next())) : std::nullopt) {
            m_target->weather.append(*weather);
            m_groups.understood(joined(2), [&] { return GroupMeanings::weather(*weather); });
            m_at += 2;
            return true;
        }
        if (const auto weather = readWeather(w)) {
            m_target->weather.append(*weather);
            m_groups.understood(w, [&] { return GroupMeanings::weather(*weather); });
        } else if (const auto recent = readRecentWeather(w)) {
            m_groups.understood(w, [&] { return GroupMeanings::recentWeather(*recent); });
        } else {
            return false;
        }
        ++m_at;
        return true;
    }

    bool readSkyGroup(QStringView w) {
        if (const auto cloud = readCloud(w)) {
            m_target->clouds.append(*cloud);
            m_groups.understood(w, [&] { return GroupMeanings::cloud(*cloud); });
        } else if (const auto vv = readVerticalVisibility(w)) {
            m_target->verticalVisibility = *vv;
            m_groups.understood(w, [&] { return GroupMeanings::verticalVisibility(*vv); });
        } else {
            return false;
        }
        ++m_at;
        return true;
    }

    // "TAF AMD" above the reports amends each of them, unless one says so itself.
    void addBulletinModifiers() {
        for (qsizetype i = m_bulletinModifiers.size(); i-- > 0;)
            if (!m_report.modifiers.contains(m_bulletinModifiers[i]))
                m_report.modifiers.prepend(m_bulletinModifiers[i]);
    }

    // The altimeter in both units: the one reported, the other converted.
    void completeAltimeter() {
        if (m_report.altimeterInHg && !m_report.altimeterHpa)
            m_report.altimeterHpa = hectopascalsFromInches(*m_report.altimeterInHg);
        else if (m_report.altimeterHpa && !m_report.altimeterInHg)
            m_report.altimeterInHg = inchesFromHectopascals(*m_report.altimeterHpa);
    }

    // An FM period lasts until the next one begins, the base forecast until the first FM, the
    // last of them until the end of the validity.
    void closeForecastPeriods() {
        ForecastPeriod* open = nullptr;
        for (ForecastPeriod& period : m_report.periods) {
            if (period.kind != PeriodKind::Base && period.kind != PeriodKind::From)
                continue;
            if (open)
                open->to = period.from;
            open = &period;
        }
        if (open)
            open->to = m_report.validTo;
    }

    Report m_report;
    QList<Modifier> m_bulletinModifiers;
    GroupRecorder m_groups;
    Tokens m_words;
    qsizetype m_at = 0;
    bool m_timeRead = false;
    Conditions* m_target = &m_report.observed;
};

} // namespace

Report decodeReport(QStringView text, const DecodeOptions& options) {
    return Decoder(text, options).decode();
}

} // namespace nimbrel::observations
