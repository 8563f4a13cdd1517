// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>
#include <optional>
#include <string>
#include <string_view>

namespace nimbrel::observations {

// Writes compact JSON straight into bytes, member by member, with no document built first: a
// decoded report is printed thousands of times a second. Commas are placed by the writer;
// strings are UTF-8 with the escapes JSON needs, as QJsonDocument writes them, and a number that
// is not finite is null.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : m_out(out) {}

    JsonWriter& beginObject() { return open('{'); }
    JsonWriter& endObject() { return close('}'); }
    JsonWriter& beginArray() { return open('['); }
    JsonWriter& endArray() { return close(']'); }

    // The name of the next member: plain ASCII that needs no escapes.
    JsonWriter& key(std::string_view name);

    JsonWriter& null();
    JsonWriter& boolean(bool value);
    JsonWriter& number(int value);
    JsonWriter& number(double value);
    JsonWriter& text(QStringView value);

    template <typename T> JsonWriter& number(const std::optional<T>& value) {
        return value ? number(*value) : null();
    }
    // An empty text is null.
    JsonWriter& textOrNull(QStringView value) { return value.isEmpty() ? null() : text(value); }

private:
    JsonWriter& open(char bracket);
    JsonWriter& close(char bracket);
    void separate();

    std::string& m_out;
    bool m_afterValue = false;
};

} // namespace nimbrel::observations
