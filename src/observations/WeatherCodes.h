// SPDX-License-Identifier: MIT
#pragma once

#include "observations/ReportValues.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace nimbrel::observations {

// The codes of present weather and the words of their meanings, one table that the reader and
// the meanings share. The words are untranslated, in the context of `GroupMeanings`; a
// descriptor's words are a pattern around what it describes ("showers of %1"), so that a language
// may put it after the noun.
QStringView code(WeatherDescriptor descriptor);
QStringView code(Phenomenon phenomenon);
const char* words(WeatherDescriptor descriptor);
const char* words(Phenomenon phenomenon);
std::optional<WeatherDescriptor> descriptorOf(QStringView code);
std::optional<Phenomenon> phenomenonOf(QStringView code);

// The group as it is written: "+TSRA" (also when it was written "+ TSRA"), "NSW", "//".
QString code(const Weather& weather);

} // namespace nimbrel::observations
