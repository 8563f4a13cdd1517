// SPDX-License-Identifier: MIT
// Several hundred real TAFs of every continent (data/real_tafs.txt, see data/README.md): each
// period gets its start, end and flight category, or there is a reason it cannot, and what is
// forecast six hours into the validity names the periods in force by a rule of its own here.
#include "JsonPath.h"
#include "QtPrinting.h"
#include "observations/ReportDecoder.h"
#include "observations/ReportJson.h"

#include <QFile>
#include <tuple>

using namespace nimbrel::observations;

namespace {

struct RealTaf {
    QString issued; // the date, for the failure's message
    QString text;
};

QList<RealTaf> realTafs() {
    QFile file(QStringLiteral(NIMBREL_TAF_CORPUS));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QList<RealTaf> tafs;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const qsizetype tab = line.indexOf(u'\t');
        if (!line.startsWith(u'#') && tab > 0)
            tafs.append({line.left(tab), line.mid(tab + 1)});
    }
    return tafs;
}

// A time as a key that orders the days of the validity without a month length: a day below the
// validity's first is of the next month.
using Key = std::tuple<int, int, int>;
Key keyOf(const QJsonValue& time, int firstDay) {
    const int day = time[u"day"].toInt();
    return {day < firstDay ? day + 100 : day, time[u"hour"].toInt(), time[u"minute"].toInt()};
}

bool said(const QJsonValue& value) {
    return !value.isNull() && !(value.isArray() && value.toArray().isEmpty());
}

// Six hours after the validity's start, the day after it being the next one the TAF writes.
QJsonObject sixHoursIn(const QJsonObject& taf) {
    const QJsonValue from = taf[u"valid"][u"from"];
    int day = from[u"day"].toInt();
    int hour = from[u"hour"].toInt() + 6;
    if (hour >= 24) {
        hour -= 24;
        bool written = taf[u"valid"][u"to"][u"day"].toInt() == day + 1;
        for (const QJsonValue& p : taf[u"periods"].toArray())
            written = written || p[u"from"][u"day"].toInt() == day + 1 ||
                      p[u"to"][u"day"].toInt() == day + 1;
        day = written ? day + 1 : 1;
    }
    return {{"day", day}, {"hour", hour}, {"minute", from[u"minute"].toInt()}};
}

// The base forecast or FM period in force at `time` by its span.
QJsonObject prevailingAt(const QJsonArray& periods, const QJsonValue& time, int firstDay) {
    QJsonObject found;
    for (const QJsonValue& p : periods) {
        const QString kind = p[u"kind"].toString();
        if ((kind == u"BASE" || kind == u"FM") && said(p[u"from"]) && said(p[u"to"]) &&
            keyOf(p[u"from"], firstDay) <= keyOf(time, firstDay) &&
            keyOf(time, firstDay) < keyOf(p[u"to"], firstDay))
            found = p.toObject();
    }
    return found;
}

// Why a period's flight category cannot be known: the TAF gives no forecast, or has groups that
// could not be read, or the period has no time, or neither it nor the period it lies over gives a
// visibility or a sky.
bool categoryCannotBeKnown(const QJsonObject& taf, const QJsonObject& period, int firstDay) {
    const QJsonArray modifiers = taf[u"modifiers"].toArray();
    if (modifiers.contains(QStringLiteral("CNL")) || !taf[u"unparsed"].toArray().isEmpty())
        return true;
    if (!said(period[u"from"]) || !said(period[u"to"]))
        return true;
    const QJsonObject under = prevailingAt(taf[u"periods"].toArray(), period[u"from"], firstDay);
    const auto gives = [&](const char* member) {
        return said(period[QLatin1String(member)]) || said(under[QLatin1String(member)]);
    };
    const bool sky = gives("clouds") || gives("vertical_visibility_ft") ||
                     period[u"visibility"][u"cavok"].toBool() ||
                     under[u"visibility"][u"cavok"].toBool();
    return !gives("visibility") || !sky;
}

} // namespace

TEST(RealTafs, EveryPeriodHasItsSpanAndCategoryOrAReason) {
    const QList<RealTaf> tafs = realTafs();
    ASSERT_GE(tafs.size(), 300);
    int placed = 0;
    for (const RealTaf& real : tafs) {
        const Report report = decodeReport(real.text);
        const std::string where = QString(real.issued + u' ' + real.text).toStdString();
        ASSERT_EQ(report.kind, ReportKind::Taf) << where;
        // NIL: no forecast at all, and so no validity and no period.
        if (report.modifiers.contains(Modifier::Missing)) {
            EXPECT_TRUE(report.periods.isEmpty()) << where;
            continue;
        }
        const QJsonValue atTime = [&] {
            QJsonObject taf = parsedObject(reportJson(report));
            return QJsonValue(sixHoursIn(taf));
        }();
        const DayTime at{atTime[u"day"].toInt(), atTime[u"hour"].toInt(),
                         atTime[u"minute"].toInt()};
        const QJsonObject taf = parsedObject(reportJson(report, at));
        const int firstDay = taf[u"valid"][u"from"][u"day"].toInt();
        ASSERT_TRUE(said(taf[u"valid"][u"from"]) && said(taf[u"valid"][u"to"])) << where;
        const QJsonArray periods = taf[u"periods"].toArray();
        QList<int> inForce;
        qsizetype prevailing = -1;
        for (qsizetype i = 0; i < periods.size(); ++i) {
            const QJsonObject p = periods[i].toObject();
            const QString kind = p[u"kind"].toString();
            // A time is missing only where a group could not be read or PROB gives none.
            if (!said(p[u"from"]) || !said(p[u"to"])) {
                EXPECT_TRUE(!report.unparsed.isEmpty() || kind == u"PROB") << where;
                continue;
            }
            ++placed;
            if (!said(p[u"flight_category"])) {
                EXPECT_TRUE(categoryCannotBeKnown(taf, p, firstDay)) << where << " period " << i;
            }
            if (keyOf(p[u"from"], firstDay) <= keyOf(atTime, firstDay) &&
                keyOf(atTime, firstDay) < keyOf(p[u"to"], firstDay)) {
                inForce.append(int(i));
                // The last written of the base forecast, FM and BECMG periods prevails.
                if (kind == u"BASE" || kind == u"FM" || kind == u"BECMG")
                    prevailing = inForce.size() - 1;
            }
        }
        if (prevailing > 0)
            inForce.move(prevailing, 0);
        QJsonArray expected;
        for (int i : inForce)
            expected.append(i);
        const QJsonObject forecast = taf[u"forecast_at"].toObject();
        EXPECT_EQ(forecast[u"in_force"].toArray(), expected) << where;
        const bool within = keyOf(atTime, firstDay) < keyOf(taf[u"valid"][u"to"], firstDay);
        EXPECT_EQ(forecast[u"within_validity"], QJsonValue(within)) << where;
        EXPECT_EQ(forecast[u"time"], atTime) << where;
    }
    EXPECT_GE(placed, 1000);
}
