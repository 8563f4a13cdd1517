// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/Sounding.h"

#include <QStringView>

namespace nimbrel::sounding {

// What one field of a table holds: a number, nothing (blank, "M", -9999 and the like, the marks
// sounding tables use for a missing value) or a text that is no number.
struct FieldValue {
    enum class Kind { Number, Missing, Unreadable };
    Kind kind = Kind::Missing;
    double value = 0;
};

FieldValue readField(QStringView text);

// A level as a reader finds it in a line, before it is checked.
struct LevelFields {
    FieldValue pressure;
    FieldValue height;
    FieldValue temperature;
    FieldValue dewpoint;
    FieldValue windDirection;
    FieldValue windSpeed;          // knots
    FieldValue relativeHumidity{}; // %, for the dewpoint where the table gives none
};

// Gathers the levels of a table one at a time and checks them: a value that is no number or out
// of any plausible range is dropped on its own, a level without a usable pressure is dropped, and
// so is a level whose pressure is not below the one before or whose height is not above the last
// one reported (levels run upward). A dewpoint is worked out from the relative humidity only
// where the table gives none, and only from a temperature already checked. What was dropped is
// counted for the notes.
class LevelCollector {
public:
    void add(const LevelFields& fields);

    // The levels kept, and a note for each kind of value or level dropped.
    std::vector<SoundingLevel> takeLevels() { return std::move(m_levels); }
    QStringList notes() const;

private:
    std::optional<double> checked(const FieldValue& field, double lowest, double highest);

    std::vector<SoundingLevel> m_levels;
    int m_unreadableValues = 0;
    int m_implausibleValues = 0;
    int m_levelsWithoutPressure = 0;
    int m_levelsOutOfOrder = 0;
    int m_heightsOutOfOrder = 0;
    std::optional<double> m_lastHeight;
};

// The lines of a text, whatever its line ends (LF, CR LF or CR).
QList<QStringView> textLines(QStringView text);

// A line with its HTML tags taken out, as pages that carry a table in <PRE> show it.
QString withoutTags(QStringView line);

// Hands the collected levels and their notes to `sounding`, which needs two levels with a
// temperature to be one.
SoundingRead finishedRead(Sounding&& sounding, LevelCollector& collector);

} // namespace nimbrel::sounding
