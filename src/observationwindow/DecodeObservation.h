// SPDX-License-Identifier: MIT
#pragma once

#include "observations/ReportSplitter.h"
#include "stations/StationTable.h"

#include <QWidget>

#include <QElapsedTimer>
#include <QTextBlock>
#include <QTimer>
#include <memory>

class QIcon;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTreeView;

namespace nimbrel::observations {
class ReportStream;
}

namespace nimbrel::widgets {
class StatusLine;
}

namespace nimbrel::observationwindow {

class CategoryBadge;
class DecodedReports;
class TafTimelinePanel;

// Decodes the reports pasted or typed into it: a table of each report's groups and what they
// mean, the groups not understood marked, and what follows from the report. The temperature
// and dewpoint of the report chosen in the table can go to the Humidity page. A long text is
// decoded a step at a time between the window's events, with its progress shown, and can be
// cancelled; closing the window cancels it too.
class DecodeObservation : public QWidget {
    Q_OBJECT

public:
    explicit DecodeObservation(const QIcon& icon);
    ~DecodeObservation() override;

    void decodeClicked();
    void cancelClicked();
    void handOffClicked();

    bool isDecoding() const { return m_stream != nullptr; }
    const DecodedReports& reports() const { return *m_model; }

Q_SIGNALS:
    // Asks for the Humidity page to compute from these, in °C.
    void humidityRequested(double temperatureC, double dewpointC);
    // A decode has ended, done or cancelled.
    void decodeFinished();

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void decodeStep();
    void readLines(QList<observations::RawReport>& raws);
    void endDecode(bool cancelled);
    void fitGroupColumn();
    void paintNotUnderstood();
    int currentReport() const;
    void updateHandOff();
    void showCurrentReport();

    // Read on the first fetch or decode that names a station, never when the window opens.
    stations::StationTableOnDemand m_stationTable;
    QPlainTextEdit* m_input = nullptr;
    QPushButton* m_decode = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_handOff = nullptr;
    QProgressBar* m_progress = nullptr;
    QTreeView* m_table = nullptr;
    widgets::StatusLine* m_summary = nullptr;
    DecodedReports* m_model = nullptr;
    CategoryBadge* m_category = nullptr;
    TafTimelinePanel* m_timeline = nullptr;
    std::unique_ptr<observations::ReportStream> m_stream;
    QTextBlock m_block; // the next line of the text to decode
    QTimer m_steps;
    int m_notUnderstood = 0;
    qsizetype m_longestGroup = 0;
};

} // namespace nimbrel::observationwindow
