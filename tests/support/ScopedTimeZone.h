// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <ctime>

// Puts the process in another time zone for the object's life, as a user who changes it would.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone)
        : m_wasSet(qEnvironmentVariableIsSet("TZ")), m_previous(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone() {
        if (m_wasSet)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    bool m_wasSet;
    QByteArray m_previous;
};
