// SPDX-License-Identifier: MIT
#include "reference/SampleBulletin.h"

#include "desktop/Placement.h"
#include "reference/ExplainedLines.h"
#include "reference/FixedLabels.h"

#include <QCoreApplication>
#include <QGroupBox>

namespace nimbrel::reference {

QGroupBox* makeSampleBulletin(QWidget* window, const QString& caption, geometry::TwipsBox frame,
                              const QList<FixedLabel>& lines) {
    makeFixedLabel(window,
                   {QStringLiteral("Label22"),
                    {60, 0, 8595, 315},
                    QCoreApplication::translate("nimbrel::reference::SampleBulletin",
                                                "Hold your mouse over a portion of the sample "
                                                "bulletin to see decoding information..."),
                    {}},
                   desktop::arialFont(9.75, desktop::Bold | desktop::Italic));
    auto* box = new QGroupBox(caption, window);
    box->setObjectName(QStringLiteral("Frame1"));
    box->setFont(underlined(desktop::arialFont(9.75, desktop::Bold)));
    desktop::placeTwips(box, frame.left, frame.top, frame.width, frame.height);
    letKeyboardReadLines(makeFixedLabels(box, lines, bulletinFont()));
    return box;
}

} // namespace nimbrel::reference
