// SPDX-License-Identifier: MIT
#include "soundingwindow/Hodograph.h"

#include "soundingwindow/FocusFrame.h"
#include "soundingwindow/HodographPainter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace nimbrel::soundingwindow {

Hodograph::Hodograph(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Hodograph"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Focusable, so that a screen reader's user meets it and hears its description.
    setFocusPolicy(Qt::StrongFocus);
}

void Hodograph::setContent(HodographContent content) {
    m_content = std::move(content);
    updateGeometry();
    update();
}

QSize Hodograph::sizeHint() const {
    return {340, 340};
}

// Wide enough for the legend's lines whole, in the language and font shown.
QSize Hodograph::minimumSizeHint() const {
    const int legend = int(std::ceil(hodographLegendWidth(font(), m_content)));
    return {std::max(220, legend), 220};
}

void Hodograph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintHodograph(painter, rect(), m_content, palette());
    if (hasFocus())
        drawFocusFrame(painter, this);
}

} // namespace nimbrel::soundingwindow
