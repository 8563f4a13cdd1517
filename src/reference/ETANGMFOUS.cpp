// SPDX-License-Identifier: MIT
#include "reference/ETANGMFOUS.h"

#include "desktop/Placement.h"
#include "reference/EtaFousTexts.h"
#include "reference/FixedLabels.h"

#include "reference/SampleBulletin.h"
#include "widgets/ReferenceWindowFrame.h"
#include "widgets/RoomForText.h"
#include <QLabel>

namespace nimbrel::reference {

ETANGMFOUS::ETANGMFOUS(const QIcon& icon) {
    widgets::setUpReferenceWindow(this, QStringLiteral("ETANGMFOUS"),
                                  tr("ETA/NGM FOUS Decoding Reference"), icon,
                                  {2580, 1995, 10065, 4065});
    makeSampleBulletin(this, tr("Sample ETA FOUS Bulletin"), {60, 300, 4455, 3315},
                       etaFousSampleLines());
    const LabelTable& codes = etaFousCodeExplanations();
    markAsReferenceText(
        makeFixedLabel(this, codes.heading, underlined(desktop::arialFont(9, desktop::Bold))));
    makeFixedLabels(this, codes.rows, desktop::arialFont(9));
    widgets::makeCloseButton(this, QStringLiteral("Command1"), {9240, 3720, 795, 315});
    widgets::makeRoomForText(this);
}

} // namespace nimbrel::reference
