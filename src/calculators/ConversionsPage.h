// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nimbrel {

class MessageSink;

// The Conversions page: one typed value in a chosen unit, up to three converted sentences.
class ConversionsPage : public QWidget {
    Q_OBJECT

public:
    ConversionsPage(MessageSink& messages, QWidget* parent = nullptr);

    void selectUnit(const QString& item);
    void convertClicked();
    void resetClicked();
    void copyClicked();

private:
    void buildInputFrame();
    void buildResults();

    MessageSink& m_messages;
    QLineEdit* m_input = nullptr;
    QLabel* m_unitIn = nullptr;
    QComboBox* m_units = nullptr;
    QLabel* m_out[3] = {};
};

} // namespace nimbrel
