// SPDX-License-Identifier: MIT
#include "observations/ReportDecoder.h"

#include "observations/DerivedValues.h"
#include "observations/GroupReaders.h"
#include "observations/GroupRecorder.h"
#include "observations/RemarksDecoder.h"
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
        m_stations = options.stations;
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
    bool isTaf() const { return m_report.kind == ReportKind::Taf; }

    void readHeading() {
        bool typeWritten = false;
        while (more() && readHeadingGroup(typeWritten))
            ++m_at;
    }

    // The type word, modifiers, station and time, in any order: true for one of them.
    bool readHeadingGroup(bool& typeWritten) {
        const QStringView w = word();
        // EGXE TAF 011221: a type word after the station, before any time.
        if (const auto kind = readReportKind(w); kind && !typeWritten && !m_timeRead) {
            m_report.kind = kind;
            typeWritten = true;
            m_groups.understood(w, [&] { return GroupMeanings::kind(*kind); });
            return true;
        }
        if (GroupReading r = reading(); readModifierGroup(r))
            return true;
        if (m_report.station.isEmpty() && !m_timeRead && isStation(w)) {
            m_report.station = w.toString();
            if (const auto known = m_stations ? m_stations->find(m_report.station) : std::nullopt)
                m_report.stationName = known->name;
            m_groups.understood(
                w, [&] { return GroupMeanings::station(m_report.station, m_report.stationName); });
            return true;
        }
        const auto time = m_timeRead ? std::nullopt : readReportTime(w);
        if (!time)
            return false;
        m_timeRead = true;
        recordTime(w, *time);
        return true;
    }

    void recordTime(QStringView w, const Timestamp& time) {
        m_report.time = time.time;
        if (!time.time)
            m_groups.notUnderstood(w, NotUnderstood::ImpossibleTime);
        else
            m_groups.understood(w, [&] { return GroupMeanings::time(*time.time, isTaf()); });
    }

    // A validity period makes a report without a type word a TAF. The older ddhhhh follows the
    // issue time, or in a bulletin of TAFs the station alone (EGDG 011206).
    void readValidityPeriod() {
        if (!more())
            return;
        auto validity = readValidity(word(), false);
        if (!validity && isTaf() && (m_timeRead || !m_report.station.isEmpty()))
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

    // What the group readers see from the word being read on.
    GroupReading reading() {
        return {m_report, m_groups, m_target,
                std::span<const QStringView>(m_words.begin() + m_at, m_words.end())};
    }

    void readBody() {
        while (more()) {
            if (word() == u"RMK") {
                decodeRemarks(reading().words, m_report, m_groups);
                return;
            }
            m_at += readGroup();
        }
    }

    // The first reader that knows the group reads it; a group none knows is not understood.
    qsizetype readGroup() {
        GroupReading r = reading();
        for (GroupReader read : groupReaders())
            if (const qsizetype taken = read(r))
                return taken;
        m_groups.notUnderstood(word());
        markUnread(isTaf() ? m_report.periods : m_report.trends);
        return 1;
    }

    // What a period forecasts is not known in full when one of its groups could not be read.
    void markUnread(QList<ForecastPeriod>& periods) {
        for (ForecastPeriod& period : periods)
            period.unreadGroups = period.unreadGroups || &period.conditions == m_target;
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
    const stations::StationTable* m_stations = nullptr;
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
