// SPDX-License-Identifier: MIT
#include "widgets/PageKeys.h"

#include "widgets/TabStrip.h"

#include <QShortcut>

namespace nimbrel::widgets {

void addPageKeys(QWidget* window, TabStrip* strip) {
    const struct {
        QKeyCombination keys;
        int step;
    } pageKeys[] = {
        {Qt::CTRL | Qt::Key_Tab, 1},
        {Qt::CTRL | Qt::Key_PageDown, 1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
        {Qt::CTRL | Qt::Key_PageUp, -1},
    };
    for (const auto& pageKey : pageKeys)
        QObject::connect(new QShortcut(QKeySequence(pageKey.keys), window), &QShortcut::activated,
                         strip, [strip, step = pageKey.step] { strip->userSteps(step); });
}

} // namespace nimbrel::widgets
