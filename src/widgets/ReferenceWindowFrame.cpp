// SPDX-License-Identifier: MIT
#include "widgets/ReferenceWindowFrame.h"

#include "desktop/WindowPlacement.h"
#include "widgets/AccessibleRoles.h"
#include "widgets/Controls.h"
#include "widgets/EnterKey.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPushButton>
#include <QShortcut>

namespace nimbrel::widgets {

void setUpReferenceWindow(QWidget* window, const QString& name, const QString& title,
                          const QIcon& icon, geometry::TwipsBox place) {
    widgets::installAccessibleRoles();
    window->setObjectName(name);
    window->setWindowTitle(title);
    window->setWindowIcon(icon);
    window->setAttribute(Qt::WA_DeleteOnClose);
    widgets::letEnterPressButtons(window);
    const QRect geometry = geometry::twipsRect(place.left, place.top, place.width, place.height);
    window->move(geometry.topLeft());
    window->resize(geometry.size());
    desktop::keepTitleBarReachable(window);
}

QPushButton* makeCloseButton(QWidget* window, const QString& name, geometry::TwipsBox box) {
    QPushButton* button = widgets::makeButton(
        window, name,
        QCoreApplication::translate("nimbrel::widgets::ReferenceWindowFrame", "Close"), box);
    button->setToolTip(
        QCoreApplication::translate("nimbrel::widgets::ReferenceWindowFrame", "Close"));
    QObject::connect(button, &QPushButton::clicked, window, &QWidget::close);
    return button;
}

void closeWithEscapeAndCtrlW(QWidget* window) {
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        QObject::connect(new QShortcut(keys, window), &QShortcut::activated, window,
                         &QWidget::close);
}

} // namespace nimbrel::widgets
