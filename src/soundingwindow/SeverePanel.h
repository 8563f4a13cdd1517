// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/SevereParameters.h"

#include <QWidget>

class QTableWidget;

namespace nimbrel::soundingwindow {

// What a sounding tells a severe-weather forecaster, in two tables a screen reader walks: the
// surface-based, mixed-layer and most-unstable parcels (CAPE, CIN, LCL, LFC and EL), then the
// wind, the composites and the column, each with its unit.
class SeverePanel : public QWidget {
    Q_OBJECT

public:
    explicit SeverePanel(QWidget* parent = nullptr);

    // Shows `severe`, or empty tables without one.
    void setParameters(const sounding::SevereParameters* severe);

private:
    void fillParcels(const sounding::SevereParameters* severe);
    void fillParameters(const sounding::SevereParameters* severe);

    QTableWidget* m_parcels = nullptr;
    QTableWidget* m_parameters = nullptr;
};

} // namespace nimbrel::soundingwindow
