// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace nimbrel::desktop {

// Shows the window out of the minimised state (still maximised if it was), raised and active.
void bringForward(QWidget* window);

// A modal window blocks every other window of the program. A window manager may draw a minimise
// button on it, and minimise the window it belongs to with it; when that window comes back, a
// modal window left minimised would leave it looking frozen, so it comes back too.
void bringBackMinimisedModal();

// For its life, lends the windows that come forward the desktop's leave to do so: on Wayland a
// window comes forward only with a token the desktop handed out, here the token of the later start
// that asked for it. Qt reads it from the environment when a window asks to be activated; it
// leaves the environment again with this object, so that no program started later inherits it.
class ActivationToken {
public:
    explicit ActivationToken(const QByteArray& token, const QString& platformName);
    explicit ActivationToken(const QByteArray& token);
    ~ActivationToken();
    ActivationToken(const ActivationToken&) = delete;
    ActivationToken& operator=(const ActivationToken&) = delete;

private:
    bool m_lent = false;
    bool m_hadOwn = false;
    QByteArray m_own;
};

} // namespace nimbrel::desktop
