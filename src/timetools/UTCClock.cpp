// SPDX-License-Identifier: MIT
#include "timetools/UTCClock.h"

#include "desktop/Topmost.h"
#include "desktop/WindowPlacement.h"
#include "geometry/Twips.h"
#include "widgets/AccessibleRoles.h"
#include "widgets/Controls.h"

#include <QCloseEvent>
#include <QLabel>

namespace nimbrel::timetools {
namespace {

constexpr geometry::TwipsBox clientArea{9510, 2580, 1560, 360};

} // namespace

UTCClock::UTCClock(settings::SettingsStore& settings)
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_settings(settings) {
    widgets::installAccessibleRoles();
    setObjectName(QStringLiteral("UTCClock"));
    setWindowTitle(tr("UTC Clock"));
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(
        geometry::twipsRect(clientArea.left, clientArea.top, clientArea.width, clientArea.height));
    setFixedSize(size());
    m_lblFloatUTC = widgets::makeResultLabel(this, QStringLiteral("lblFloatUTC"), tr("UTC time"),
                                             desktop::arialFont(11.25), {60, 60, 1395, 255});
    m_lblFloatUTC->setText(QStringLiteral("16:00:00"));
    m_lblFloatUTC->setAlignment(Qt::AlignCenter);
    load();
}

void UTCClock::load() {
    const settings::WindowPreferences preferences =
        settings::readWindowPreferences(m_settings, settings::clockWindowKeys);
    desktop::moveToStoredPosition(this, preferences);
    desktop::keepTitleBarReachable(this);
    if (preferences.alwaysOnTop)
        desktop::setAlwaysOnTop(this, true);
}

void UTCClock::setTime(const QString& text) {
    m_lblFloatUTC->setText(text);
}

QString UTCClock::time() const {
    return m_lblFloatUTC->text();
}

void UTCClock::closeEvent(QCloseEvent* event) {
    desktop::storeNormalPosition(m_settings, settings::clockWindowKeys, this);
    event->accept();
}

} // namespace nimbrel::timetools
