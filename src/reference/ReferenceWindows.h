// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/WindowSlot.h"
#include "reference/ETANGMFOUS.h"
#include "reference/NGMMOS.h"
#include "reference/ReferenceIcons.h"
#include "reference/Spotting.h"
#include "reference/TropRef.h"

#include <QObject>

namespace nimbrel::desktop {
class MessageSink;
} // namespace nimbrel::desktop

namespace nimbrel::reference {

// The four reference windows, each at most once: opening one creates it when it is not open and
// otherwise brings the open one forward. The windows stand apart from the main window; they go
// when this object goes; their icons are drawn once for all of them.
class ReferenceWindows : public QObject {
    Q_OBJECT

public:
    ReferenceWindows(desktop::MessageSink& messages, QObject* parent = nullptr);
    ~ReferenceWindows() override;

    NGMMOS* openNgmMos() { return m_ngmMos.open(); }
    ETANGMFOUS* openEtaFous() { return m_etaFous.open(); }
    Spotting* openSpotting() { return m_spotting.open(); }
    TropRef* openTropRef() { return m_tropRef.open(); }

private:
    ReferenceIcons m_icons;
    desktop::WindowSlot<NGMMOS> m_ngmMos;
    desktop::WindowSlot<ETANGMFOUS> m_etaFous;
    desktop::WindowSlot<Spotting> m_spotting;
    desktop::WindowSlot<TropRef> m_tropRef;
};

} // namespace nimbrel::reference
