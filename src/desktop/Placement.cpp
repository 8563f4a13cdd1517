// SPDX-License-Identifier: MIT
#include "desktop/Placement.h"

#include "geometry/Twips.h"

#include <QWidget>

namespace nimbrel::desktop {

void placeTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(geometry::twipsRect(left, top, width, height));
}

QFont arialFont(double pointSize, int style) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    return font;
}

} // namespace nimbrel::desktop
