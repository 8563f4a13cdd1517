// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

namespace nimbrel::app {

// The program's picture in a bare modal window; a click anywhere in it closes it.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace nimbrel::app
