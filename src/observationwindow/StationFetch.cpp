// SPDX-License-Identifier: MIT
#include "observationwindow/StationFetch.h"

#include "fetch/AddressPolicy.h"
#include "settings/SettingsStore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace nimbrel::observationwindow {

// Runs a fetch as a chain of steps driven by the fetcher's finished signal. fetchClicked() checks
// the stations and starts the METAR request; when that ends, reportsEnded() starts the TAF
// request, and when that ends too it emits the joined reports. m_service records which of the two
// is under way, while m_asked, m_reports and m_problems carry the state from one to the other.
// Each way out that sets a final status goes through end(), which also gives the button back its
// Fetch label.
StationFetch::StationFetch(stations::StationTableOnDemand& table, QWidget* parent)
    : QWidget(parent), m_table(table) {
    auto* caption = new QLabel(tr("S&tations:"));
    m_stations = new QLineEdit;
    m_stations->setObjectName(QStringLiteral("txtStations"));
    m_stations->setAccessibleName(tr("Stations"));
    m_stations->setPlaceholderText(tr("ICAO identifiers, such as KOKC EGLL"));
    caption->setBuddy(m_stations);
    auto* hoursCaption = new QLabel(tr("Pa&st hours:"));
    m_hours = new QSpinBox;
    m_hours->setObjectName(QStringLiteral("spnHours"));
    m_hours->setAccessibleName(tr("METARs of the past hours"));
    m_hours->setRange(0, 96);
    m_hours->setSpecialValueText(tr("latest only"));
    hoursCaption->setBuddy(m_hours);
    m_fetch = new QPushButton(tr("&Fetch"));
    m_fetch->setObjectName(QStringLiteral("cmdFetch"));
    m_fetch->setToolTip(tr("Fetch the stations' METARs and TAFs and decode them"));
    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("lblFetch"));
    m_status->setAccessibleDescription(tr("What the fetch brought"));
    m_status->setWordWrap(true);
    m_status->hide();

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(caption);
    row->addWidget(m_stations, 1);
    row->addWidget(hoursCaption);
    row->addWidget(m_hours);
    row->addWidget(m_fetch);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addWidget(m_status);

    connect(m_fetch, &QPushButton::clicked, this, &StationFetch::fetchClicked);
    connect(m_stations, &QLineEdit::returnPressed, this, &StationFetch::fetchClicked);
    connect(&m_fetcher, &fetch::Fetcher::finished, this, &StationFetch::reportsEnded);
}

void StationFetch::fetchClicked() {
    // The button and the Return key both lead here, so either one cancels while a fetch is under
    // way.
    if (m_fetcher.busy()) {
        m_fetcher.cancel();
        return;
    }
    const QStringList stations = fetch::stationWords(m_stations->text());
    if (stations.isEmpty()) {
        end(tr("Type one or more stations' ICAO identifiers first."));
        return;
    }
    // All stations are checked before any state is changed, and the first problem found stops the
    // request for all of them.
    for (const QString& station : stations)
        if (const std::optional<QString> problem =
                fetch::metarStationProblem(station, m_table.table())) {
            end(*problem);
            return;
        }
    // Kept for the whole fetch, because the user can edit the station box while the answers are
    // still coming.
    m_asked = stations;
    m_reports.clear();
    m_problems.clear();
    m_fetch->setText(tr("&Cancel"));
    m_fetch->setToolTip(tr("Stop the fetch"));
    setStatus(tr("Fetching the reports of %1...").arg(m_asked.join(QStringLiteral(", "))));
    startReports(fetch::Service::Metar);
}

void StationFetch::startReports(fetch::Service service) {
    // Set before the request starts, as reportsEnded() reads it to know which answer it has been
    // given.
    m_service = service;
    const settings::SettingsStore settings;
    const QUrl base = fetch::serviceAddress(settings, service);
    if (!fetch::isFetchableAddress(base)) {
        end(fetch::unfetchableAddressMessage(base.toString()));
        return;
    }
    const int hours = m_hours->value();
    // The hours go with METARs only. At 0, shown as "latest only", no number of hours is passed.
    const fetch::ReportQuery query{
        service, m_asked,
        service == fetch::Service::Metar && hours > 0 ? std::optional<int>(hours) : std::nullopt};
    m_fetcher.start(fetch::reportAddress(base, query), fetch::AnswerKind::Reports, m_timeout);
}

// Handles both answers. Having no data is not a failure of the whole fetch: the message is kept
// for the final status and the work goes on, so stations with METARs but no TAF still get their
// METARs decoded.
void StationFetch::reportsEnded(const fetch::FetchOutcome& outcome) {
    const bool metars = m_service == fetch::Service::Metar;
    const QString subject =
        (metars ? tr("METARs of %1") : tr("TAFs of %1")).arg(m_asked.join(QStringLiteral(", ")));
    if (outcome.fetched()) {
        m_reports.append(outcome.text);
    } else if (outcome.problem == fetch::FetchProblem::NoData) {
        m_problems.append(fetch::problemMessage(outcome, subject));
    } else {
        // Whatever failed the first fetch would fail the second.
        end(fetch::problemMessage(outcome, subject));
        return;
    }
    if (metars) {
        startReports(fetch::Service::Taf);
        return;
    }
    // Emitted before end() emits fetchEnded(), so a listener to both gets the reports first.
    // Nothing is emitted when neither service brought any.
    if (!m_reports.isEmpty())
        Q_EMIT reportsFetched(m_reports.join(u'\n'));
    m_problems.prepend(stationNames());
    end(m_problems.join(u' '));
}

// The stations asked for, with their names and places from the table.
QString StationFetch::stationNames() {
    const QLocale locale;
    QStringList names;
    for (const QString& icao : m_asked) {
        // Without a table, or for a station not in it, the identifier stands alone.
        const stations::StationTable* table = m_table.table();
        const std::optional<stations::Station> station = table ? table->find(icao) : std::nullopt;
        names.append(station
                         ? tr("%1: %2 (%3°, %4°)")
                               .arg(icao, station->name, locale.toString(station->latitude, 'f', 2),
                                    locale.toString(station->longitude, 'f', 2))
                         : icao);
    }
    return names.join(QStringLiteral("; ")) + u'.';
}

// Also called when a request is turned down before it starts, so fetchEnded() can come without any
// fetch having run.
void StationFetch::end(const QString& status) {
    m_fetch->setText(tr("&Fetch"));
    m_fetch->setToolTip(tr("Fetch the stations' METARs and TAFs and decode them"));
    setStatus(status);
    Q_EMIT fetchEnded();
}

void StationFetch::setStatus(const QString& text) {
    m_status->setText(text);
    m_status->setAccessibleName(text);
    m_status->setVisible(!text.isEmpty());
}

} // namespace nimbrel::observationwindow
