// SPDX-License-Identifier: MIT
#include "reference/ReferenceWindowFrame.h"

#include "desktop/WindowPlacement.h"
#include "widgets/AccessibleRoles.h"
#include "widgets/Controls.h"
#include "widgets/EnterKey.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPushButton>

namespace nimbrel {

void setUpReferenceWindow(QWidget* window, const QString& name, const QString& title,
                          const QIcon& icon, TwipsBox place) {
    installAccessibleRoles();
    window->setObjectName(name);
    window->setWindowTitle(title);
    window->setWindowIcon(icon);
    window->setAttribute(Qt::WA_DeleteOnClose);
    letEnterPressButtons(window);
    const QRect geometry = twipsRect(place.left, place.top, place.width, place.height);
    window->move(geometry.topLeft());
    window->resize(geometry.size());
    keepTitleBarReachable(window);
}

QPushButton* makeCloseButton(QWidget* window, const QString& name, TwipsBox box) {
    QPushButton* button = makeButton(
        window, name, QCoreApplication::translate("nimbrel::ReferenceWindowFrame", "Close"), box);
    button->setToolTip(QCoreApplication::translate("nimbrel::ReferenceWindowFrame", "Close"));
    QObject::connect(button, &QPushButton::clicked, window, &QWidget::close);
    return button;
}

} // namespace nimbrel
