// SPDX-License-Identifier: MIT
#include "settings/IniValue.h"

#include <optional>

namespace nimbrel::settings {
namespace {

bool containsAnyOf(QByteArrayView text, QByteArrayView characters) {
    for (char c : characters)
        if (text.contains(c))
            return true;
    return false;
}

// The text behind backslash escapes, or nothing when a quote stands unescaped or a backslash
// starts an escape other than those `escapes` lists.
std::optional<QByteArray> unescaped(QByteArrayView body, QByteArrayView escapes) {
    QByteArray text;
    text.reserve(body.size());
    for (qsizetype i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == '"')
            return std::nullopt;
        if (c != '\\') {
            text += c;
            continue;
        }
        if (++i == body.size() || !escapes.contains(body[i]))
            return std::nullopt;
        switch (body[i]) {
        case 'n':
            text += '\n';
            break;
        case 'r':
            text += '\r';
            break;
        case 't':
            text += '\t';
            break;
        default:
            text += body[i];
        }
    }
    return text;
}

QByteArray escaped(QByteArrayView text) {
    QByteArray result;
    result.reserve(text.size() + 8);
    for (char c : text) {
        switch (c) {
        case '\\':
        case '"':
            result += '\\';
            result += c;
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        default:
            result += c;
        }
    }
    return result;
}

bool isQuoted(QByteArrayView stored) {
    return stored.size() >= 2 && stored.front() == '"' && stored.back() == '"';
}

bool mustBeQuoted(QByteArrayView text);

// A value in quotes stands for its text only where plain writing could not have given it.
std::optional<QByteArray> quotedText(QByteArrayView stored) {
    const auto text = unescaped(stored.sliced(1, stored.size() - 2), "\\\"nrt");
    if (text && (mustBeQuoted(*text) || containsAnyOf(*text, ",;=")))
        return text;
    return std::nullopt;
}

// Earlier versions escaped backslashes and quotes in values that needed no quotes.
std::optional<QByteArray> escapedText(QByteArrayView stored) {
    if (!stored.contains('\\') || containsAnyOf(stored, ",;="))
        return std::nullopt;
    return unescaped(stored, "\\\"");
}

// Blanks at either end would be taken for layout.
bool mustBeQuoted(QByteArrayView text) {
    return text.trimmed().size() != text.size() || containsAnyOf(text, "\n\r") ||
           iniValueText(text) != text;
}

} // namespace

QByteArray iniValueText(QByteArrayView stored) {
    stored = stored.trimmed();
    const auto text = isQuoted(stored) ? quotedText(stored) : escapedText(stored);
    return text ? *text : stored.toByteArray();
}

QByteArray iniStoredValue(QByteArrayView text) {
    if (!mustBeQuoted(text))
        return text.toByteArray();
    QByteArray quoted = escaped(text);
    quoted.prepend('"').append('"');
    return quoted;
}

} // namespace nimbrel::settings
