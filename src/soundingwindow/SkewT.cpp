// SPDX-License-Identifier: MIT
#include "soundingwindow/SkewT.h"

#include "soundingwindow/FocusFrame.h"
#include "soundingwindow/SkewTReadOut.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace nimbrel::soundingwindow {

// Shows the diagram of a sounding with a mark on one pressure, moved by the pointer or the keys.
// setContent builds the profile the mark depends on; the event handlers turn their input into a
// pressure and hand it to readOut, which limits it, stores it, repaints and signals its text.
// Painting and pointer work out the geometry from the same rectangle, font and content, so the
// mark is drawn where the pointer is. Mouse tracking lets it follow without a button held.
SkewT::SkewT(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SkewT"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void SkewT::setContent(const SkewTContent& content) {
    m_content = content;
    m_profile.reset();
    // The mark stays where it was, read anew, as another parcel is chosen.
    const std::optional<double> marked = m_readOut;
    // Cleared first, or readOut would find the same pressure and not send the text of the new
    // content.
    m_readOut.reset();
    if (content.sounding &&
        std::count_if(content.sounding->levels.begin(), content.sounding->levels.end(),
                      [](const sounding::SoundingLevel& l) { return l.temperature.has_value(); }) >=
            2)
        m_profile.emplace(content.sounding->levels);
    readOut(marked);
    // With no mark to restore, or no profile, readOut sees no change and sends nothing, so the
    // empty text is sent here.
    if (!m_readOut)
        Q_EMIT readOutChanged(QString());
    update();
}

QSize SkewT::sizeHint() const {
    return {520, 560};
}

QSize SkewT::minimumSizeHint() const {
    return {300, 320};
}

void SkewT::readOut(std::optional<double> pressure) {
    // Pressure falls with height, so the top is the lower bound: over a ground at 980 hPa, 1000
    // becomes 980.
    if (pressure && m_profile)
        pressure = std::clamp(*pressure, m_profile->topPressure(), m_profile->surfacePressure());
    else
        pressure.reset();
    if (pressure == m_readOut)
        return;
    m_readOut = pressure;
    update();
    Q_EMIT readOutChanged(m_readOut ? readOutText(readOutAt(*m_profile, *m_readOut)) : QString());
}

void SkewT::mouseMoveEvent(QMouseEvent* event) {
    const SkewTGeometry geometry = skewTGeometry(rect(), font(), m_content);
    // Off the plot the mark stays where it was last.
    if (m_profile && geometry.plot().contains(event->position()))
        readOut(geometry.pressureAt(event->position().y()));
    QWidget::mouseMoveEvent(event);
}

void SkewT::keyPressEvent(QKeyEvent* event) {
    if (!m_profile) {
        // Without a profile there is nothing to step through, so the key is left to the parent.
        QWidget::keyPressEvent(event);
        return;
    }
    const double ground = m_profile->surfacePressure();
    const double from = m_readOut.value_or(ground);
    switch (event->key()) {
    case Qt::Key_Up:
        // The first Up only places the mark on the ground; the next ones climb from it.
        readOut(m_readOut ? levelFrom(*m_profile, from, 1) : ground);
        break;
    case Qt::Key_Down:
        readOut(levelFrom(*m_profile, from, -1));
        break;
    case Qt::Key_PageUp:
        readOut(levelFrom(*m_profile, from, 5));
        break;
    case Qt::Key_PageDown:
        readOut(levelFrom(*m_profile, from, -5));
        break;
    case Qt::Key_Home:
        readOut(ground);
        break;
    case Qt::Key_End:
        readOut(m_profile->topPressure());
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void SkewT::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintSkewT(painter, rect(), m_content, palette());
    if (m_readOut) {
        const SkewTGeometry geometry = skewTGeometry(rect(), font(), m_content);
        const double y = geometry.y(*m_readOut);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        painter.drawLine(QPointF(geometry.plot().left(), y), QPointF(geometry.plot().right(), y));
    }
    if (hasFocus())
        drawFocusFrame(painter, this);
}

} // namespace nimbrel::soundingwindow
