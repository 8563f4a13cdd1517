// SPDX-License-Identifier: MIT
#include "soundingwindow/SoundingFetch.h"

#include "fetch/AddressPolicy.h"
#include "fetch/ServiceAddress.h"
#include "fetch/StationIdentifiers.h"
#include "settings/SettingsStore.h"

#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nimbrel::soundingwindow {

// Asks for a station and a time and fetches that sounding without blocking. fetchClicked() checks
// the station and the service's address, puts the dialog into its busy state and starts m_fetcher;
// the fetcher's finished signal leads to fetched(), which ends the busy state and either closes
// the dialog and hands on the text or shows the problem. m_asked carries the station from the
// request to the answer. The widgets are made without a parent and become the dialog's children
// through the layouts.
SoundingFetch::SoundingFetch(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SoundingFetch"));
    setWindowTitle(tr("Fetch Sounding"));
    m_station = new QLineEdit;
    m_station->setObjectName(QStringLiteral("txtStation"));
    m_station->setAccessibleName(tr("Station"));
    m_station->setPlaceholderText(tr("WMO number or identifier, such as 72357 or OUN"));
    m_time = new QDateTimeEdit;
    m_time->setObjectName(QStringLiteral("dtpTime"));
    m_time->setAccessibleName(tr("Time of the ascent, UTC"));
    m_time->setTimeSpec(Qt::UTC);
    // The minutes are literal text in the format, so they show as 00 and cannot be edited.
    m_time->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:00"));
    m_time->setDateTime(fetch::latestSoundingTime(QDateTime::currentDateTimeUtc()));
    m_fetch = new QPushButton(tr("&Fetch"));
    m_fetch->setObjectName(QStringLiteral("cmdFetchSounding"));
    // Pressing Enter in the dialog fetches.
    m_fetch->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"));
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("lblFetch"));
    m_status->setAccessibleDescription(tr("What the fetch brought"));
    m_status->setWordWrap(true);
    m_status->hide();

    auto* form = new QFormLayout;
    // addRow() makes the field the buddy of its label, so the label's mnemonic leads to the field.
    form->addRow(tr("&Station:"), m_station);
    form->addRow(tr("&Time (UTC):"), m_time);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_fetch);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_status);
    layout->addLayout(buttons);

    connect(m_fetch, &QPushButton::clicked, this, &SoundingFetch::fetchClicked);
    connect(m_cancel, &QPushButton::clicked, this, &SoundingFetch::cancelClicked);
    connect(&m_fetcher, &fetch::Fetcher::finished, this, &SoundingFetch::fetched);
}

void SoundingFetch::fetchClicked() {
    // One fetch at a time: a call made while one is under way must not overwrite m_asked, which
    // the pending answer still needs.
    if (m_fetcher.busy())
        return;
    // Spaces around the entry and its case do not matter: " oun " is asked for as "OUN".
    m_asked = m_station->text().trimmed().toUpper();
    if (!fetch::isUpperAirStation(m_asked)) {
        setStatus(m_asked.isEmpty() ? tr("Type a station's WMO number or identifier first.")
                                    : fetch::notStationMessage(m_asked));
        // A refused request ends with fetchEnded() too, so a listener waiting for the end is not
        // left waiting.
        Q_EMIT fetchEnded();
        return;
    }
    // The settings are read at each fetch, so a changed service address counts from the next click
    // on, with the dialog still open.
    const settings::SettingsStore settings;
    const QUrl base = fetch::serviceAddress(settings, fetch::Service::Sounding);
    if (!fetch::isFetchableAddress(base)) {
        setStatus(fetch::unfetchableAddressMessage(base.toString()));
        Q_EMIT fetchEnded();
        return;
    }
    // Set before start(), so that the setBusy(false) in fetched() comes last even if the answer is
    // immediate.
    setBusy(true);
    setStatus(tr("Fetching the sounding of %1...").arg(m_asked));
    m_fetcher.start(fetch::soundingAddress(base, {m_asked, m_time->dateTime()}),
                    fetch::AnswerKind::Sounding, m_timeout);
}

// While a fetch is under way the dialog stays open; its controls come back when fetched() runs.
void SoundingFetch::cancelClicked() {
    if (m_fetcher.busy())
        m_fetcher.cancel();
    else
        reject();
}

void SoundingFetch::fetched(const fetch::FetchOutcome& outcome) {
    setBusy(false);
    // The time field is disabled during a fetch, so it still holds the time that was asked for.
    const QDateTime time = m_time->dateTime().toUTC();
    if (outcome.fetched()) {
        setStatus({});
        // The dialog closes before the text is handed on, so a message the receiver shows does not
        // appear over it. The name has the form yyyyMMddHH-72357.csv, which carries the hour and
        // the station along with the text.
        accept();
        Q_EMIT soundingFetched(outcome.text, time.toString(QStringLiteral("yyyyMMddHH")) + u'-' +
                                                 m_asked + QStringLiteral(".csv"));
    } else {
        setStatus(fetch::problemMessage(
            outcome,
            tr("%1 at %2 UTC").arg(m_asked, time.toString(QStringLiteral("yyyy-MM-dd HH")))));
    }
    Q_EMIT fetchEnded();
}

void SoundingFetch::setBusy(bool busy) {
    m_fetch->setEnabled(!busy);
    m_station->setEnabled(!busy);
    m_time->setEnabled(!busy);
    m_cancel->setText(busy ? tr("Cancel Fetch") : tr("Cancel"));
    // The controls just disabled cannot hold the keyboard focus, so it goes to the one button
    // still of use.
    if (busy)
        m_cancel->setFocus();
}

// The label's accessible name follows its text, so a screen reader gets the same message; an empty
// text hides the label and frees its room.
void SoundingFetch::setStatus(const QString& text) {
    m_status->setText(text);
    m_status->setAccessibleName(text);
    m_status->setVisible(!text.isEmpty());
}

} // namespace nimbrel::soundingwindow
