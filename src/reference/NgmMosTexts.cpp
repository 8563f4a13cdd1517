// SPDX-License-Identifier: MIT
#include "reference/NgmMosTexts.h"

namespace nimbrel::reference {

using namespace Qt::Literals::StringLiterals;

const QList<FixedLabel>& ngmMosSampleLines() {
    static const QList<FixedLabel> lines{
        {u"Label1"_s, {120, 300, 7035, 195}, u"FOUS14 KWNO 021200"_s, u"Bulletin Header"_s},
        {u"Label2"_s,
         {120, 540, 7035, 195},
         u"WRI     E    NGM MOS GUIDANCE   7/02/99  1200 UTC"_s,
         u"Bulletin Identification (Station, Routing, Model, Initialization Date and Time)"_s},
        {u"Label3"_s,
         {120, 780, 8055, 195},
         u"DAY   /JULY  2 /JULY  3                /JULY  4         /"_s,
         u"Valid Month and Day"_s},
        {u"Label4"_s,
         {120, 1020, 7995, 195},
         u"HOUR     18 21 00 03 06 09 12 15 18 21 00 03 06 09 12 15 18 21 00"_s,
         u"Valid Hour (UTC)"_s},
        {u"Label5"_s,
         {120, 1260, 7935, 195},
         u"MN/MX                      70          91          74          93"_s,
         u"Maximum and Minimum Temperature for the Daytime/Nighttime Periods"_s},
        {u"Label6"_s,
         {120, 1500, 7935, 195},
         u"TEMP     87 87 82 75 72 71 75 84 90 90 84 78 76 75 79 86 91 90 85"_s,
         u"Temperature at indicated Time"_s},
        {u"Label7"_s,
         {120, 1740, 7935, 195},
         u"DEWPT    69 69 70 70 70 69 70 70 69 69 69 70 71 71 73 73 72 71 72"_s,
         u"Dewpoint at Indicated Time"_s},
        {u"Label8"_s,
         {120, 1980, 7935, 195},
         u"CLDS     BK BK SC SC SC SC SC SC SC SC SC SC SC SC SC SC SC BK BK"_s,
         u"Cloud Coverage Forecast for Specified Time"_s},
        {u"Label9"_s,
         {120, 2220, 7875, 195},
         u"WDIR     23 23 23 23 23 27 24 26 24 22 20 21 23 23 23 25 26 25 22"_s,
         u"Wind Direction for Indicated Time (Multiply by 10 to obtain compass direction)"_s},
        {u"Label10"_s,
         {120, 2460, 7935, 195},
         u"WSPD     18 15 09 04 04 02 03 05 04 06 07 06 04 04 08 10 11 10 06"_s,
         u"Wind Speed (in knots) for Indicated Time"_s},
        {u"Label11"_s,
         {120, 2700, 7935, 195},
         u"POP06           7     9     3     0     1     6     2     8    27"_s,
         u"Probability of Precipitation for 6 hour period ending at indicated time"_s},
        {u"Label21"_s,
         {120, 2940, 7815, 195},
         u"POP12                      10           0           9          31"_s,
         u"Probability of Precipitation for 12 hour period ending at indicated time"_s},
        {u"Label20"_s,
         {120, 3180, 8055, 195},
         u"QPF           0/    0/    0/0   0/    0/0   0/    0/0   0/    0/0"_s,
         u"Precipitation Amount Forecast for 6 and 12 hour Periods"_s},
        {u"Label19"_s,
         {120, 3420, 7935, 195},
         u"TSV06       31/14 25/ 8 27/ 0  9/ 1 25/16 17/ 5 13/ 2 17/ 2 57/22"_s,
         u"Thunderstorm/Severe Probability for 6 hour period ending at Indicated Time"_s},
        {u"Label18"_s,
         {120, 3660, 7935, 195},
         u"TSV12             43/18       29/ 2       36/18       26/ 4"_s,
         u"Thunderstorm/Severe Probability for 12 hour period ending at Indicated Time"_s},
        {u"Label17"_s,
         {120, 3900, 7935, 195},
         u"PTYPE     S  S  S  S  S  R  R  R  R  R  R     R     R     S     Z"_s,
         u"Precipitation Type Forecast for Indicated Time"_s},
        {u"Label16"_s,
         {120, 4140, 7875, 195},
         u"POZP      8 10 12  6  0  0  0  0  0  1  3     0     2    24    35"_s,
         u"If Precipitating, Probability of Freezing Precipitation or Ice Pellet for Indicated Time"_s},
        {u"Label15"_s,
         {120, 4380, 7875, 195},
         u"POSN     65 67 70 48 41 14 11 13 15 16 20     9    16    50    42"_s,
         u"If Precipitating, Probability of Snow for Indicated Time"_s},
        {u"Label14"_s,
         {120, 4620, 7935, 195},
         u"CIG       4  5  7  7  7  7  7  7  7  7  7     7     7"_s,
         u"Ceiling Height Forecast for Indicated Time"_s},
        {u"Label13"_s,
         {120, 4860, 7815, 195},
         u"VIS       5  5  5  5  5  4  4  5  5  5  5     5     5"_s,
         u"Visibility Forecast for Indicated Time"_s},
        {u"Label12"_s,
         {120, 5100, 7875, 195},
         u"OBVIS     N  N  N  N  N  F  F  H  H  H  H     F     F"_s,
         u"Obstructions to Vision Forecast for Indicated Time"_s},
    };
    return lines;
}

const QList<CodeTable>& ngmMosCodeTables() {
    static const QList<CodeTable> tables{
        {u"Clouds"_s,
         u"Cloud Coverage"_s,
         {u"CL - Clear"_s, u"SC - Scattered"_s, u"BK - Broken"_s, u"OV - Overcast"_s}},
        {u"Precipitation"_s,
         u"Precipitation Type"_s,
         {u"R - Liquid"_s, u"Z - Freezing/Ice"_s, u"S - Snow"_s}},
        {u"Obstructions"_s,
         u"Obstructions to Visibility"_s,
         {u"H - Haze"_s, u"F - Fog"_s, u"N - No Haze/Fog"_s}},
        {u"QPF Values"_s,
         u"QPF Values"_s,
         {u"Values for 6 Hour Period:"_s, QString(), u"0 - No Precipitation"_s,
          u"1 - 0.01 to 0.09 inches"_s, u"2 - 0.10 to 0.24 inches"_s, u"3 - 0.25 to 0.49 inches"_s,
          u"4 - 0.50 to 0.99 inches"_s, u"5 - Greater than or Equal to 1 inch"_s, QString(),
          QString(), u"Values for 12 Hour Period:"_s, QString(), u"0 - No Precipitation"_s,
          u"1 - 0.01 to 0.09 inches"_s, u"2 - 0.10 to 0.24 inches"_s, u"3 - 0.25 to 0.49 inches"_s,
          u"4 - 0.50 to 0.99 inches"_s, u"5 - 1.00 to 1.99 inches"_s,
          u"6 - Greater than or Equal to 2 inches"_s}},
        {u"Ceiling"_s,
         u"Ceiling Heights"_s,
         {u"1 - Less than 200 feet"_s, u"2 - 200 to 400 feet"_s, u"3 - 500 to 900 feet"_s,
          u"4 - 1000 to 3000 feet"_s, u"5 - 3100 to 6500 feet"_s, u"6 - 6600 to 12000 feet"_s,
          u"7 - Greater than 12000 feet"_s}},
        {u"Snow"_s,
         u"Snow Amounts"_s,
         {u"Values for 6 Hour Period:"_s, QString(), u"0 - No Snow"_s,
          u"1 - Trace to Less than 2 inches"_s, u"2 - Greater than or Equal to 2 inches"_s,
          QString(), QString(), u"Values for 12 Hour Period:"_s, QString(), u"0 - No Snow"_s,
          u"1 - Trace to Less than 2 inches"_s, u"2 - 2 to Less than 4 inches"_s,
          u"4 - 4 to Less than 6 inches"_s, u"6 - Greater than or Equal to 6 inches"_s}},
        {u"Visibility"_s,
         u"Visibility"_s,
         {u"1 - Less than 1/2 miles"_s, u"2 - 1/2 to 7/8 miles"_s, u"3 - 1 to 2 3/4 miles"_s,
          u"4 - 3 to 5 miles"_s, u"5 - Greater than 5 miles"_s}},
    };
    return tables;
}

const CodeTable* findCodeTable(const QString& text) {
    for (const CodeTable& table : ngmMosCodeTables())
        if (table.item == text)
            return &table;
    return nullptr;
}

QString codeTableMessage(const CodeTable& table) {
    return table.lines.join(u'\n');
}

} // namespace nimbrel::reference
