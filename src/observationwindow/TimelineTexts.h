// SPDX-License-Identifier: MIT
#pragma once

#include "observations/TafTimeline.h"

#include <QCoreApplication>
#include <QString>

namespace nimbrel::observationwindow {

// The words the TAF timeline shows and reads out for its periods and times.
class TimelineTexts {
    Q_DECLARE_TR_FUNCTIONS(TimelineTexts)

public:
    // The period as the report writes it (FM, BECMG, TEMPO, PROB30, PROB40 TEMPO, INTER), or
    // "Base forecast".
    static QString period(const observations::TimelinePeriod& period);
    // Day of the month and UTC clock time: "15/21:00Z".
    static QString time(const observations::DayTime& time);
    static QString category(std::optional<observations::FlightCategory> category);
    // Wind, visibility, weather and ceiling, as far as they are given, each in words.
    static QStringList conditions(const observations::Conditions& conditions);
    // The lowest broken or overcast layer, or the vertical visibility; none where the clouds
    // are not given.
    static QString ceiling(const observations::Conditions& conditions);

    // The timeline read as a table, a row a period: period, from, to, category, conditions.
    static constexpr int columnCount = 5;
    static QString columnHeader(int column);
    static QString cell(const observations::Report& report,
                        const observations::TimelinePeriod& period, int column);
};

} // namespace nimbrel::observationwindow
