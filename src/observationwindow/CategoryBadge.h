// SPDX-License-Identifier: MIT
#pragma once

#include "observations/ReportValues.h"

#include <QLabel>

namespace nimbrel::observationwindow {

// An observation's flight category, written on its colour.
class CategoryBadge : public QLabel {
    Q_OBJECT

public:
    explicit CategoryBadge(QWidget* parent = nullptr);

    // Hidden where no category is known.
    void setCategory(std::optional<observations::FlightCategory> category);
    std::optional<observations::FlightCategory> category() const { return m_category; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<observations::FlightCategory> m_category;
};

} // namespace nimbrel::observationwindow
