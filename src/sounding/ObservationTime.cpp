// SPDX-License-Identifier: MIT
#include "sounding/ObservationTime.h"

namespace nimbrel::sounding {

std::optional<QDateTime> utcTime(int year, int month, int day, int hour, int minute) {
    const QDate date(year, month, day);
    const QTime time(hour, minute);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

std::optional<QDateTime> compactTime(QStringView text) {
    const QStringView trimmed = text.trimmed();
    if (trimmed.size() != 11 || trimmed[6] != u'/')
        return std::nullopt;
    int parts[5] = {};
    const qsizetype starts[5] = {0, 2, 4, 7, 9};
    for (int i = 0; i < 5; ++i) {
        const QChar tens = trimmed[starts[i]], ones = trimmed[starts[i] + 1];
        if (!tens.isDigit() || !ones.isDigit())
            return std::nullopt;
        parts[i] = tens.digitValue() * 10 + ones.digitValue();
    }
    const int year = parts[0] + (parts[0] >= 70 ? 1900 : 2000);
    return utcTime(year, parts[1], parts[2], parts[3], parts[4]);
}

} // namespace nimbrel::sounding
