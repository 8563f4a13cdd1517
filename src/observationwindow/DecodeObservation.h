// SPDX-License-Identifier: MIT
#pragma once

#include "observations/ReportValues.h"

#include <QWidget>

class QIcon;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace nimbrel::observationwindow {

// Decodes the reports pasted or typed into it: a table of each report's groups and what they
// mean, the groups not understood marked, and what follows from the report. The temperature
// and dewpoint of the report chosen in the table can go to the Humidity page.
class DecodeObservation : public QWidget {
    Q_OBJECT

public:
    explicit DecodeObservation(const QIcon& icon);

    void decodeClicked();
    void handOffClicked();

    const QList<observations::Report>& reports() const { return m_reports; }

Q_SIGNALS:
    // Asks for the Humidity page to compute from these, in °C.
    void humidityRequested(double temperatureC, double dewpointC);

protected:
    void changeEvent(QEvent* event) override;

private:
    void showReport(const observations::Report& report);
    void addGroups(QTreeWidgetItem* parent, const observations::Report& report);
    void paintNotUnderstood();
    int currentReport() const;
    void updateHandOff();

    QPlainTextEdit* m_input = nullptr;
    QPushButton* m_decode = nullptr;
    QPushButton* m_handOff = nullptr;
    QTreeWidget* m_table = nullptr;
    QLabel* m_summary = nullptr;
    QList<observations::Report> m_reports;
};

} // namespace nimbrel::observationwindow
