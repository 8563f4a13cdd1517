// SPDX-License-Identifier: MIT
#include "reference/ReferenceWindows.h"

namespace nimbrel {

ReferenceWindows::ReferenceWindows(MessageSink& messages, QObject* parent)
    : QObject(parent), m_ngmMos([&messages] { return new NGMMOS(messages); }),
      m_etaFous([] { return new ETANGMFOUS; }), m_spotting([] { return new Spotting; }),
      m_tropRef([] { return new TropRef; }) {}

ReferenceWindows::~ReferenceWindows() {
    for (QWidget* window : std::initializer_list<QWidget*>{m_ngmMos.get(), m_etaFous.get(),
                                                           m_spotting.get(), m_tropRef.get()})
        delete window;
}

} // namespace nimbrel
