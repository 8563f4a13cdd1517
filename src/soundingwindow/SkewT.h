// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/Profile.h"
#include "soundingwindow/SkewTPainter.h"

#include <QWidget>
#include <optional>

namespace nimbrel::soundingwindow {

// The skew-T log-p diagram of a sounding, drawn to the widget's size. It reads out the level
// under the pointer; with the keyboard's focus, Up and Down move that mark a level at a time,
// Page Up and Page Down five, Home and End to the ground and the top.
class SkewT : public QWidget {
    Q_OBJECT

public:
    explicit SkewT(QWidget* parent = nullptr);

    // Shows `content`; the sounding and analysis it points to must outlive it or the next call.
    void setContent(const SkewTContent& content);
    const SkewTContent& content() const { return m_content; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The level read out, as a sentence; empty when none is.
    void readOutChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void readOut(std::optional<double> pressure);

    SkewTContent m_content;
    std::optional<sounding::Profile> m_profile;
    std::optional<double> m_readOut; // hPa
};

} // namespace nimbrel::soundingwindow
