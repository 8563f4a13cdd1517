// SPDX-License-Identifier: MIT
#include "soundingwindow/Hodograph.h"

#include "soundingwindow/FocusFrame.h"
#include "soundingwindow/HodographPainter.h"

#include <QPainter>

namespace nimbrel::soundingwindow {

// Keeps one content and paints from it: setContent() replaces the stored content and schedules a
// repaint, and paintEvent() draws what is stored then over the whole widget. The focus frame comes
// last because the painting fills its area first and would cover the frame.
Hodograph::Hodograph(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Hodograph"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Focusable, so that a screen reader's user meets it and hears its description.
    setFocusPolicy(Qt::StrongFocus);
}

void Hodograph::setContent(HodographContent content) {
    m_content = std::move(content);
    update();
}

QSize Hodograph::sizeHint() const {
    return {340, 340};
}

QSize Hodograph::minimumSizeHint() const {
    return {220, 220};
}

void Hodograph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintHodograph(painter, rect(), m_content, palette());
    if (hasFocus())
        drawFocusFrame(painter, this);
}

} // namespace nimbrel::soundingwindow
