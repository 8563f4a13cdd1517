// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QObject>
#include <functional>

// Visits an accessible interface and everything below it, as an assistive tool walks a window.
inline void walkAccessibleTree(QAccessibleInterface* node,
                               const std::function<void(QAccessibleInterface*)>& visit) {
    if (!node)
        return;
    visit(node);
    for (int i = 0; i < node->childCount(); ++i)
        walkAccessibleTree(node->child(i), visit);
}

inline void walkAccessibleTree(QObject* window,
                               const std::function<void(QAccessibleInterface*)>& visit) {
    walkAccessibleTree(QAccessible::queryAccessibleInterface(window), visit);
}
