// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

namespace nimbrel::reference {

// The reference windows' own icons, drawn at 16 and 32 pixels the first time one is asked for
// and shared by every later window: a new icon at each opening would leave its pixmaps behind in
// Qt's pixmap cache, which fills up to its limit.
class ReferenceIcons {
public:
    const QIcon& bulletin(); // a printed bulletin sheet, for both forecast-model windows
    const QIcon& spotting(); // a storm cloud with hailstones
    const QIcon& tropical(); // the hurricane symbol

private:
    QIcon m_bulletin;
    QIcon m_spotting;
    QIcon m_tropical;
};

} // namespace nimbrel::reference
