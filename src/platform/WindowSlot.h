// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

namespace nimbrel {

// Holds a secondary window that exists at most once: opening creates it when needed, then shows
// it and brings it forward; an open window is never duplicated.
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
        window->show();
        window->raise();
        window->activateWindow();
        return window;
    }

    Window* get() const { return m_window; }

private:
    Factory m_factory;
    QPointer<Window> m_window;
};

} // namespace nimbrel
