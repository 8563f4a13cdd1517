// SPDX-License-Identifier: MIT
#include "soundingwindow/SkewT.h"

#include <QPainter>

namespace nimbrel::soundingwindow {

SkewT::SkewT(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SkewT"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SkewT::setContent(const SkewTContent& content) {
    m_content = content;
    update();
}

QSize SkewT::sizeHint() const {
    return {520, 560};
}

QSize SkewT::minimumSizeHint() const {
    return {300, 320};
}

void SkewT::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintSkewT(painter, rect(), m_content, palette());
}

} // namespace nimbrel::soundingwindow
