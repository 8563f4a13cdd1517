// SPDX-License-Identifier: MIT
#pragma once

#include "system/SystemTimeZone.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QTimer;

namespace nimbrel::desktop {
class MessageSink;
} // namespace nimbrel::desktop

namespace nimbrel::timetools {

// The Time page: the zone, local and UTC clocks, refreshed twice a second by timetimer, and the
// conversion of a map's UTC time into local time.
class TimePage : public QWidget {
    Q_OBJECT

public:
    TimePage(desktop::MessageSink& messages, QWidget* parent = nullptr);

    // The timetimer tick; also asks for the floating clock's text to be written.
    void refreshClock();
    void command9Clicked();

Q_SIGNALS:
    void floatingClockText(const QString& text);

private:
    void buildClock();
    void buildConversion();

    desktop::MessageSink& m_messages;
    system::SystemTimeZone m_zone;
    QLabel* m_lblZone = nullptr;
    QLabel* m_lblLocal = nullptr;
    QLabel* m_lblUTC = nullptr;
    QLineEdit* m_txtZulu = nullptr;
    QLabel* m_lblmap = nullptr;
    QTimer* m_timetimer = nullptr;
};

} // namespace nimbrel::timetools
