// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/BringForward.h"

#include <QPointer>
#include <QWidget>
#include <functional>

namespace nimbrel::desktop {

// Holds a secondary window that exists at most once: opening creates it when needed, then shows
// it, takes it out of the minimised state and brings it forward; an open window is never
// duplicated. A window the user minimised may have no taskbar entry to come back from, so
// opening it is the way back.
template <typename Window> class WindowSlot {
public:
    using Factory = std::function<Window*()>;

    explicit WindowSlot(Factory factory) : m_factory(std::move(factory)) {}

    // Creates the window hidden if it does not exist yet.
    Window* ensure() {
        if (!m_window)
            m_window = m_factory();
        return m_window;
    }

    Window* open() {
        Window* window = ensure();
        bringForward(window);
        return window;
    }

    Window* get() const { return m_window; }

private:
    Factory m_factory;
    QPointer<Window> m_window;
};

} // namespace nimbrel::desktop
