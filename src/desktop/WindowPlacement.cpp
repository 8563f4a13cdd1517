// SPDX-License-Identifier: MIT
#include "desktop/WindowPlacement.h"

#include "desktop/Display.h"
#include "geometry/FrameFit.h"
#include "geometry/NormalPlacement.h"
#include "geometry/TitleBarReach.h"
#include "geometry/Twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace nimbrel::desktop {
namespace {

const QString normalFrameName = QStringLiteral("normalFrame");

// Watches a window for the frame it has in the normal state. A frame not yet known (a window
// not on screen) reads as no frame at all and is not kept.
class NormalFrame final : public QObject {
public:
    explicit NormalFrame(QWidget* window) : QObject(window), m_window(window) {
        setObjectName(normalFrameName);
        window->installEventFilter(this);
    }

    std::optional<QPoint> offset() const { return m_offset; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::WindowStateChange:
            if (watched == m_window)
                keep();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void keep() {
        const Qt::WindowStates away =
            Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
        if (!m_window->isVisible() || (m_window->windowState() & away))
            return;
        const QPoint offset = m_window->geometry().topLeft() - m_window->frameGeometry().topLeft();
        if (!offset.isNull())
            m_offset = offset;
    }

    QWidget* m_window;
    std::optional<QPoint> m_offset;
};

std::optional<QPoint> normalFrameOffset(const QWidget* window) {
    const auto* follower = dynamic_cast<const NormalFrame*>(
        window->findChild<QObject*>(normalFrameName, Qt::FindDirectChildrenOnly));
    return follower ? follower->offset() : std::nullopt;
}

QList<QRect> availableAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

} // namespace

// A window with no stored place is not moved at all: its designed place may be that of its inner
// area rather than of its frame. On Wayland the desktop places every window.
void moveToStoredPosition(QWidget* window, const settings::WindowPreferences& preferences) {
    if ((!preferences.topTwips && !preferences.leftTwips) || onWayland())
        return;
    QPoint position = window->pos();
    if (preferences.topTwips)
        position.setY(geometry::twipsToPixels(*preferences.topTwips));
    if (preferences.leftTwips)
        position.setX(geometry::twipsToPixels(*preferences.leftTwips));
    window->move(position);
}

// Until a window is on screen its frame is unknown; the style's title bar height stands in for
// the window manager's. A window that needs no move is left alone, for the same reason as above.
void keepTitleBarReachable(QWidget* window) {
    if (onWayland())
        return;
    QRect frame = window->frameGeometry();
    int titleBar = window->geometry().top() - frame.top();
    if (titleBar <= 0) {
        titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
        frame.setHeight(frame.height() + titleBar);
    }
    const QPoint place = geometry::reachablePosition(frame, titleBar, availableAreas());
    if (place != frame.topLeft())
        window->move(place);
}

// Until the window is on screen its frame is unknown; the style's title bar height and frame
// width stand in for the window manager's, as above.
void fitOnScreen(QWidget* window) {
    const QRect inner = window->geometry();
    QRect frame = window->frameGeometry();
    if (frame == inner) {
        const QStyle* style = window->style();
        const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
        const int titleBar = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
        frame.setSize(inner.size() + QSize(2 * border, titleBar + 2 * border));
    }
    const QRect fitted = geometry::fittedFrame(frame, availableAreas());
    if (fitted == frame)
        return;
    window->resize(inner.size() - (frame.size() - fitted.size()));
    window->move(fitted.topLeft());
}

void followNormalFrame(QWidget* window) {
    new NormalFrame(window);
}

// normalGeometry() is the inner area a maximised window returns to; the frame sits around it. A
// Wayland client is never told where its window is: the place stored is kept as it was.
void storeNormalPosition(settings::SettingsStore& settings, const settings::WindowKeys& keys,
                         const QWidget* window) {
    if (onWayland())
        return;
    geometry::WindowPlaceReport report;
    report.maximized = window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    report.framePosition = window->pos();
    report.frameOffset = window->geometry().topLeft() - window->pos();
    report.normalArea = window->normalGeometry();
    report.normalFrameOffset = normalFrameOffset(window);
    const QPoint normal = geometry::normalFramePosition(report);
    settings::storeWindowPosition(settings, keys, geometry::pixelsToTwips(normal.y()),
                                  geometry::pixelsToTwips(normal.x()));
}

} // namespace nimbrel::desktop
