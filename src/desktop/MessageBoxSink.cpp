// SPDX-License-Identifier: MIT
#include "desktop/MessageBoxSink.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>

namespace nimbrel::desktop {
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

// Whether a shown window of the program is kept above the others, where it could cover a box.
bool aWindowIsOnTop() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
        return window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
}

} // namespace

// A window manager keeps a dialog above its parent, but not above a window of the program kept on
// top, such as the main window over a reference window that raised the box: the box joins the
// band of windows kept on top itself.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* owner, const QString& text,
                                            const QString& caption) {
    QWidget* parent = owner ? owner->window() : nullptr;
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    // The box blocks the window it belongs to, not the tray icon nor the program's other windows.
    if (parent)
        box->setWindowModality(Qt::WindowModal);
    if (aWindowIsOnTop())
        box->setWindowFlag(Qt::WindowStaysOnTopHint);
    makeRoomForCaption(*box, caption);
    return box;
}

void MessageBoxSink::show(QWidget* owner, const QString& text, const QString& caption) {
    makeMessageBox(owner, text, caption)->exec();
}

bool MessageBoxSink::ask(QWidget* owner, const QString& question, const QString& caption) {
    const std::unique_ptr<QMessageBox> box = makeMessageBox(owner, question, caption);
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    return box->exec() == QMessageBox::Yes;
}

} // namespace nimbrel::desktop
