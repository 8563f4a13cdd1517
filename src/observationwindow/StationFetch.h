// SPDX-License-Identifier: MIT
#pragma once

#include "fetch/Fetcher.h"
#include "fetch/ServiceAddress.h"
#include "fetch/StationIdentifiers.h"

#include <QStringList>
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace nimbrel::observationwindow {

// The decoder window's station box: fetches the latest METARs (and those of the past hours, if
// asked) and the TAFs of the stations typed, one fetch after the other, without blocking the
// window, and hands the reports on as one text, one report a line. The stations are checked
// against the station table, which the window reads when it is first needed, before anything is
// asked.
class StationFetch : public QWidget {
    Q_OBJECT

public:
    StationFetch(stations::StationTableOnDemand& table, QWidget* parent = nullptr);

    // How long each fetch may take; 20 seconds unless set.
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    // Starts a fetch, or cancels the one under way.
    void fetchClicked();

Q_SIGNALS:
    // The reports fetched, one a line: the METARs, then the TAFs.
    void reportsFetched(const QString& reports);
    // A fetch ended, fetched or not; the status line says how.
    void fetchEnded();

private:
    void startReports(fetch::Service service);
    void reportsEnded(const fetch::FetchOutcome& outcome);
    void end(const QString& status);
    QString stationNames();
    void setStatus(const QString& text);

    stations::StationTableOnDemand& m_table;
    fetch::Fetcher m_fetcher;
    std::chrono::milliseconds m_timeout{20000};
    QLineEdit* m_stations = nullptr;
    QSpinBox* m_hours = nullptr;
    QPushButton* m_fetch = nullptr;
    QLabel* m_status = nullptr;
    QStringList m_asked;
    fetch::Service m_service = fetch::Service::Metar;
    QStringList m_reports;
    QStringList m_problems;
};

} // namespace nimbrel::observationwindow
