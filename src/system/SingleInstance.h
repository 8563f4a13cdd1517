// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

namespace nimbrel::system {

class LocalChannel;
class ProcessLock;

// One running copy of the program per user and desktop session. The first copy holds a lock that
// the system lets go of when it ends, however it ends, and listens on a local socket beside it (a
// LocalChannel), both in a folder of the user's own. A later copy that finds the lock held knows
// for certain that the first one lives: it asks it through the socket to come forward and leaves.
//
// Something other than the guard's own file at the lock's or the socket's path (a folder, a link,
// a FIFO, a device) is never opened nor removed: the guard takes the next of a few names instead,
// the same for every copy.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Role {
        First,      // no other copy runs: this one now listens for later ones
        Second,     // another copy runs and has been asked to come forward
        Unanswered, // another copy runs but could not be reached in time: leave all the same
        Alone,      // no lock could be had at all: run without the guard
    };

    // How long a later copy waits for the first one to listen, by default.
    static constexpr int answerWaitMs = 3000;

    // `folder` must be writable by this user alone (see guardFolder()); `name` tells desktop
    // sessions apart.
    SingleInstance(const QString& folder, const QString& name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // A later copy passes `activationToken`, the desktop's leave for the window to come forward,
    // along with its request.
    Role claim(const QByteArray& activationToken = {}, int waitMs = answerWaitMs);

    // Why the guard does not work in full: with Alone, why there is no lock; with First, why later
    // copies cannot reach this one; with Unanswered, that the running copy did not answer.
    const QString& problem() const { return m_problem; }

    // The paths of the guard's lock and socket under the `index`-th of its names.
    QString lockPath(int index) const;
    QString socketPath(int index) const;
    static constexpr int nameCount = 4;

Q_SIGNALS:
    // A later copy asked this one to bring its window forward, with the token it was given (or
    // none). Requests that come quickly one after another are answered once.
    void activationRequested(const QByteArray& activationToken);

private:
    QString guardPath(int index, const QString& suffix) const;
    Role becomeFirst(std::unique_ptr<ProcessLock> lock);
    Role askRunningCopy(std::unique_ptr<ProcessLock> lock, const QByteArray& activationToken,
                        int waitMs);
    void readRequest(const QByteArray& line);
    void answerLaterRequest();

    QString m_folder; // empty when there is no folder to guard in
    QString m_name;
    QString m_problem;
    std::unique_ptr<ProcessLock> m_lock;
    // Ends before the lock is let go: its socket is gone before a later copy may listen there.
    std::unique_ptr<LocalChannel> m_channel;
    QTimer m_quiet; // runs while requests are coalesced
    bool m_requestWaiting = false;
    QByteArray m_waitingToken;
};

// The activation token a request line carries: none when the line is no request, an empty one
// when it carries none.
std::optional<QByteArray> activationTokenOf(const QByteArray& request);

} // namespace nimbrel::system
