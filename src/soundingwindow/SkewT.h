// SPDX-License-Identifier: MIT
#pragma once

#include "soundingwindow/SkewTPainter.h"

#include <QWidget>

namespace nimbrel::soundingwindow {

// The skew-T log-p diagram of a sounding, drawn to the widget's size.
class SkewT : public QWidget {
    Q_OBJECT

public:
    explicit SkewT(QWidget* parent = nullptr);

    // Shows `content`; the sounding and analysis it points to must outlive it or the next call.
    void setContent(const SkewTContent& content);
    const SkewTContent& content() const { return m_content; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SkewTContent m_content;
};

} // namespace nimbrel::soundingwindow
