// SPDX-License-Identifier: MIT
#include "timetools/UTCClock.h"

#include "desktop/Topmost.h"
#include "desktop/Twips.h"
#include "desktop/WindowPlacement.h"
#include "widgets/AccessibleRoles.h"
#include "widgets/Controls.h"

#include <QCloseEvent>
#include <QLabel>

namespace nimbrel {
namespace {

constexpr TwipsBox clientArea{9510, 2580, 1560, 360};

} // namespace

UTCClock::UTCClock(SettingsStore& settings)
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_settings(settings) {
    installAccessibleRoles();
    setObjectName(QStringLiteral("UTCClock"));
    setWindowTitle(tr("UTC Clock"));
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(twipsRect(clientArea.left, clientArea.top, clientArea.width, clientArea.height));
    setFixedSize(size());
    m_lblFloatUTC = makeResultLabel(this, QStringLiteral("lblFloatUTC"), tr("UTC time"),
                                    arialFont(11.25), {60, 60, 1395, 255});
    m_lblFloatUTC->setText(QStringLiteral("16:00:00"));
    m_lblFloatUTC->setAlignment(Qt::AlignCenter);
    load();
}

void UTCClock::load() {
    const WindowPreferences preferences = readWindowPreferences(m_settings, clockWindowKeys);
    moveToStoredPosition(this, preferences);
    keepTitleBarReachable(this);
    if (preferences.alwaysOnTop)
        setAlwaysOnTop(this, true);
}

void UTCClock::setTime(const QString& text) {
    m_lblFloatUTC->setText(text);
}

QString UTCClock::time() const {
    return m_lblFloatUTC->text();
}

void UTCClock::closeEvent(QCloseEvent* event) {
    storeNormalPosition(m_settings, clockWindowKeys, this);
    event->accept();
}

} // namespace nimbrel
