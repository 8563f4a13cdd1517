// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QWidget>

// The window of that objectName among the application's top-level widgets, or nullptr.
inline QWidget* topLevel(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name))
            return window;
    return nullptr;
}
