// SPDX-License-Identifier: MIT
#include "timetools/MapTime.h"

#include "numbers/NumberReader.h"
#include "timetools/ClockText.h"

#include <QCoreApplication>
#include <algorithm>

namespace nimbrel::timetools {
namespace {

QString badMapTime() {
    return QCoreApplication::translate(
        "nimbrel::timetools::MapTime",
        "Please enter a valid Greenwich Mean Time between 0000Z and 2359Z");
}

// Four characters that pass as a number may still be "12.5" or "1e03": only digits make a time.
std::optional<QTime> hhmm(const QString& input, const QLocale& locale) {
    const std::optional<double> value = numbers::readNumber(input, locale);
    if (!value || *value < 0 || *value > 2359 || input.size() != 4)
        return std::nullopt;
    if (!std::all_of(input.begin(), input.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    const int hours = input[0].digitValue() * 10 + input[1].digitValue();
    const int minutes = input[2].digitValue() * 10 + input[3].digitValue();
    if (minutes > 59)
        return std::nullopt;
    return QTime(hours, minutes);
}

} // namespace

widgets::PageResult<QTime, MapTimeBox> mapTime(const QString& input, qint32 offsetMinutes,
                                               const QLocale& locale) {
    const std::optional<QTime> utc = hhmm(input, locale);
    if (!utc)
        return widgets::PageProblem<MapTimeBox>{badMapTime(), MapTimeBox::Zulu, true};
    return addMinutes(*utc, offsetMinutes);
}

QString mapTimeText(QTime local) {
    return local.toString(u"hh:mm AP");
}

} // namespace nimbrel::timetools
