// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nimbrel::desktop {
class MessageSink;
} // namespace nimbrel::desktop

namespace nimbrel::calculators {

// The Conversions page: one typed value in a chosen unit, up to three converted sentences.
class ConversionsPage : public QWidget {
    Q_OBJECT

public:
    ConversionsPage(desktop::MessageSink& messages, QWidget* parent = nullptr);

    void selectUnit(const QString& item);
    void convertClicked();
    void resetClicked();
    void copyClicked();

private:
    void buildInputFrame();
    void buildResults();

    desktop::MessageSink& m_messages;
    QLineEdit* m_input = nullptr;
    QLabel* m_unitIn = nullptr;
    QComboBox* m_units = nullptr;
    QLabel* m_out[3] = {};
};

} // namespace nimbrel::calculators
