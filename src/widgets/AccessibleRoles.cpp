// SPDX-License-Identifier: MIT
#include "widgets/AccessibleRoles.h"

#include "widgets/LineControl.h"
#include "widgets/StatusLine.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QRegularExpression>

namespace nimbrel::widgets {
namespace {

QAccessible::Role roleOf(const QString& className, QWidget* widget) {
    if (className == QLatin1String(LineControl::staticMetaObject.className()) ||
        className == QLatin1String("QSplitterHandle"))
        return QAccessible::Separator;
    if (className == QLatin1String(StatusLine::staticMetaObject.className()))
        return QAccessible::Notification;
    // Only a frame of Qt's own class: labels and other frames have interfaces of their own.
    if (className == QLatin1String("QFrame") && widget->metaObject() == &QFrame::staticMetaObject)
        return QAccessible::Grouping;
    if (className == QLatin1String("QWidget") && widget->isWindow())
        return QAccessible::Window;
    return QAccessible::NoRole;
}

QAccessibleInterface* interfaceWithRole(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    const QAccessible::Role role = roleOf(className, widget);
    return role == QAccessible::NoRole ? nullptr : new QAccessibleWidget(widget, role);
}

} // namespace

void installAccessibleRoles() {
    QAccessible::installFactory(interfaceWithRole);
}

QString withoutAccessKey(QString caption) {
    static const QRegularExpression accessKey(QStringLiteral("&(.)"));
    return caption.replace(accessKey, QStringLiteral("\\1"));
}

} // namespace nimbrel::widgets
