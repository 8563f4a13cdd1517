// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QLabel;

namespace nimbrel::settings {
class SettingsStore;
} // namespace nimbrel::settings

namespace nimbrel::timetools {

// The floating UTC clock: a small tool window with one label, written by the Time page's clock.
// Creating it places it where the user last closed it; closing it stores that place and
// destroys it.
class UTCClock : public QWidget {
    Q_OBJECT

public:
    explicit UTCClock(settings::SettingsStore& settings);

    void setTime(const QString& text);
    QString time() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void load();

    settings::SettingsStore& m_settings;
    QLabel* m_lblFloatUTC = nullptr;
};

} // namespace nimbrel::timetools
