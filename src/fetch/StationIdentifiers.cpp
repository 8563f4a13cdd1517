// SPDX-License-Identifier: MIT
#include "fetch/StationIdentifiers.h"

#include "fetch/FetchOutcome.h"

#include <QRegularExpression>

namespace nimbrel::fetch {

// Splits text into station identifiers and tells by shape, and by the table when there is one,
// which can be asked for.
bool isUpperAirStation(const QString& text) {
    // The look-ahead demands a letter in the short form: OUN and 72357 match, 723 does not.
    static const QRegularExpression shape(
        QStringLiteral("^(\\d{5}|(?=.*[A-Za-z])[A-Za-z0-9]{3,4})$"));
    return shape.match(text).hasMatch();
}

QStringList stationWords(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    return text.toUpper().split(separators, Qt::SkipEmptyParts);
}

std::optional<QString> metarStationProblem(const QString& identifier,
                                           const stations::StationTable* table) {
    // Shape comes first, so a malformed word is not reported as an unknown station.
    if (!stations::isIcaoIdentifier(identifier))
        return notStationMessage(identifier);
    if (table && !table->find(identifier))
        return unknownStationMessage(identifier.toUpper());
    return std::nullopt;
}

} // namespace nimbrel::fetch
