// SPDX-License-Identifier: MIT
#pragma once

#include "fetch/Fetcher.h"

#include <QDialog>

class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nimbrel::soundingwindow {

// Fetch Sounding: a station and a time (the latest 00 or 12 UTC ascent unless changed), fetched
// from the upper-air archive without blocking any window. The dialog stays open with the
// problem when a fetch fails, and closes when it brings a sounding.
class SoundingFetch : public QDialog {
    Q_OBJECT

public:
    explicit SoundingFetch(QWidget* parent);

    // How long a fetch may take; 20 seconds unless set.
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    void fetchClicked();
    // Cancels the fetch under way, or closes the dialog.
    void cancelClicked();

Q_SIGNALS:
    // The archive's text, and the name of a file the archive would give it (which names the
    // station and the time).
    void soundingFetched(const QString& text, const QString& sourceName);
    // A fetch ended, fetched or not.
    void fetchEnded();

private:
    void fetched(const fetch::FetchOutcome& outcome);
    void setBusy(bool busy);
    void setStatus(const QString& text);

    fetch::Fetcher m_fetcher;
    std::chrono::milliseconds m_timeout{20000};
    QLineEdit* m_station = nullptr;
    QDateTimeEdit* m_time = nullptr;
    QPushButton* m_fetch = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_status = nullptr;
    QString m_asked;
};

} // namespace nimbrel::soundingwindow
