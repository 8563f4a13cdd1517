// SPDX-License-Identifier: MIT
#include "platform/MessageBoxSink.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace nimbrel {
namespace {

// Room for the caption beside the title bar's buttons, so a short message does not shorten a
// long caption such as "Total Totals (TT)".
void makeRoomForCaption(QMessageBox& box, const QString& caption) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const int width = QFontMetrics(box.font()).horizontalAdvance(caption) + 120;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

void MessageBoxSink::show(const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText);
    makeRoomForCaption(box, caption);
    box.exec();
}

} // namespace nimbrel
