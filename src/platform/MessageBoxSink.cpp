#include "platform/MessageBoxSink.h"

#include <QMessageBox>

namespace nimbrel {

void MessageBoxSink::show(const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace nimbrel
