// SPDX-License-Identifier: MIT
#pragma once

#include "ScopedVariable.h"

#include <ctime>

// Puts the process in another time zone for the object's life, as a user who changes it would.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        qputenv("TZ", zone);
        tzset();
    }

private:
    // Members go in reverse order: TZ is given back first, then read again.
    struct ReadAgain {
        ~ReadAgain() { tzset(); }
    } m_readAgain;
    ScopedVariable m_variable{"TZ"};
};
