// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QComboBox;
class QIcon;

namespace nimbrel::desktop {
class MessageSink;
} // namespace nimbrel::desktop

namespace nimbrel::reference {

// How to read an NGM MOS bulletin: the sample bulletin with a tool tip on every line, and the
// code tables, one at a time in a message box.
class NGMMOS : public QWidget {
    Q_OBJECT

public:
    NGMMOS(desktop::MessageSink& messages, const QIcon& icon);

    // Shows the code table named exactly by the drop-down's text; any other text shows nothing.
    void displayClicked();

private:
    void buildTableChoice();

    desktop::MessageSink& m_messages;
    QComboBox* m_tables = nullptr;
};

} // namespace nimbrel::reference
