// SPDX-License-Identifier: MIT
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <gtest/gtest.h>

// The object a line of JSON holds, read back by QJsonDocument; an empty one, and a failed test,
// when the line is not one JSON object.
inline QJsonObject parsedObject(const QByteArray& line) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError)
        << qPrintable(error.errorString()) << " in " << line.constData();
    EXPECT_TRUE(document.isObject()) << line.constData();
    return document.object();
}

// The value at a path such as "periods.2.wind.gust" as compact JSON ("12", "null", "\"TEMPO\"",
// "[\"-RA\"]"); "missing" where the path leads nowhere.
inline QString jsonAt(const QJsonObject& root, const QString& path) {
    QJsonValue value = root;
    for (const QString& step : path.split(u'.')) {
        bool index = false;
        const int i = step.toInt(&index);
        if (index && value.isArray() && i < value.toArray().size())
            value = value.toArray().at(i);
        else if (!index && value.isObject() && value.toObject().contains(step))
            value = value.toObject().value(step);
        else
            return QStringLiteral("missing");
    }
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    const QJsonArray wrapped{value};
    const QString text = QString::fromUtf8(QJsonDocument(wrapped).toJson(QJsonDocument::Compact));
    return text.mid(1, text.size() - 2);
}
