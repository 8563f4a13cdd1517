// SPDX-License-Identifier: MIT
// The JSON writer against QJsonDocument, which wrote the reports before it: the same bytes for
// the same values, and nothing QJsonDocument cannot read back.
#include "observations/JsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace nimbrel::observations;

namespace {

std::string compact(const QJsonDocument& document) {
    return document.toJson(QJsonDocument::Compact).toStdString();
}

} // namespace

TEST(JsonWriter, TextsAreEscapedAsQJsonDocumentEscapesThem) {
    const QString texts[] = {
        QString(),
        QStringLiteral("KXYZ 031200Z 18010KT"),
        QStringLiteral(R"(quote " and backslash \ and slash /)"),
        QStringLiteral("\b\f\n\r\t and \x01\x1f\x7f"),
        QString(QChar(0)),
        QStringLiteral("°C, 10 €, Ω"),
        QString::fromUcs4(U"\U0001F327 rain cloud"),
        // UTF-8 cannot carry a surrogate alone: written as an escape.
        QString(QChar(0xd800)) + u"X" + QChar(0xdc00),
        QString(QChar(0xdbff)),
    };
    QJsonArray expected;
    std::string out;
    JsonWriter json(out);
    json.beginArray();
    for (const QString& text : texts) {
        expected.append(text);
        json.text(text);
    }
    json.endArray();
    EXPECT_EQ(out, compact(QJsonDocument(expected)));
}

TEST(JsonWriter, NumbersReadBackAsTheSameValue) {
    const double doubles[] = {0.0,
                              -0.0,
                              6.1,
                              -1.5,
                              10000,
                              1013.2,
                              29.92,
                              0.125,
                              8.1,
                              1e-7,
                              1e21,
                              -58,
                              1609.344 * 1 / 16,
                              1.0 / 3,
                              2e9,
                              -2.5e-3,
                              123456.789,
                              100000,
                              -3e15};
    QJsonArray expected;
    std::string out;
    JsonWriter json(out);
    json.beginArray();
    for (double value : doubles) {
        expected.append(value);
        json.number(value);
    }
    for (int value :
         {0, -1, 360, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        expected.append(value);
        json.number(value);
    }
    // Not a number and infinity have no JSON: null, as QJsonDocument writes them.
    for (double value : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        expected.append(value);
        json.number(value);
    }
    json.endArray();
    EXPECT_EQ(out, compact(QJsonDocument(expected)));
}

TEST(JsonWriter, NestedValuesArePartedByCommas) {
    std::string out;
    JsonWriter json(out);
    json.beginObject();
    json.key("empty").beginArray().endArray();
    json.key("list").beginArray();
    json.beginObject().key("a").null().endObject();
    json.beginObject().endObject();
    json.beginArray().number(1).boolean(false).endArray();
    json.endArray();
    json.key("none").number(std::optional<int>());
    json.key("one").number(std::optional<double>(0.5));
    json.key("text").textOrNull(u"");
    json.key("yes").boolean(true);
    json.endObject();
    const QJsonObject expected{
        {"empty", QJsonArray()},
        {"list", QJsonArray{QJsonObject{{"a", QJsonValue()}}, QJsonObject(), QJsonArray{1, false}}},
        {"none", QJsonValue()},
        {"one", 0.5},
        {"text", QJsonValue()},
        {"yes", true}};
    EXPECT_EQ(out, compact(QJsonDocument(expected)));
}
