// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// Gives an environment variable back as it was, set or not, when the object goes.
class ScopedVariable {
public:
    explicit ScopedVariable(const char* name)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_previous(qgetenv(name)) {}
    ~ScopedVariable() {
        if (m_wasSet)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    bool m_wasSet;
    QByteArray m_previous;
};
