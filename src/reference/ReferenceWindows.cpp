// SPDX-License-Identifier: MIT
#include "reference/ReferenceWindows.h"

namespace nimbrel::reference {

ReferenceWindows::ReferenceWindows(desktop::MessageSink& messages, QObject* parent)
    : QObject(parent),
      m_ngmMos([this, &messages] { return new NGMMOS(messages, m_icons.bulletin()); }),
      m_etaFous([this] { return new ETANGMFOUS(m_icons.bulletin()); }),
      m_spotting([this] { return new Spotting(m_icons.spotting()); }),
      m_tropRef([this] { return new TropRef(m_icons.tropical()); }) {}

ReferenceWindows::~ReferenceWindows() {
    for (QWidget* window : std::initializer_list<QWidget*>{m_ngmMos.get(), m_etaFous.get(),
                                                           m_spotting.get(), m_tropRef.get()})
        delete window;
}

} // namespace nimbrel::reference
