// SPDX-License-Identifier: MIT
#pragma once

#include "calculators/Severe.h"

#include <QWidget>
#include <array>

class QLineEdit;
class QRadioButton;

namespace nimbrel::desktop {
class MessageSink;
} // namespace nimbrel::desktop

namespace nimbrel::calculators {

// The Severe page: names the band of a stability index's value in a message box.
class SeverePage : public QWidget {
    Q_OBJECT

public:
    explicit SeverePage(desktop::MessageSink& messages, QWidget* parent = nullptr);

    void interpretClicked();

    // Does what a user does with a value from elsewhere: picks `index`, types `value` rounded to
    // a whole number as the user's locale writes it, and presses Calculate.
    void enterValue(SevereIndex index, double value);

private:
    void buildValueFrame();
    void showAnswer(const std::optional<SevereAnswer>& answer);

    desktop::MessageSink& m_messages;
    std::array<QRadioButton*, 5> m_indices{}; // in the order of SevereIndex
    QLineEdit* m_value = nullptr;
};

} // namespace nimbrel::calculators
