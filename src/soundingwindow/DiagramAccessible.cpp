// SPDX-License-Identifier: MIT
#include "soundingwindow/DiagramAccessible.h"

#include "soundingwindow/Hodograph.h"
#include "soundingwindow/SkewT.h"

#include <QAccessibleWidget>

namespace nimbrel::soundingwindow {
namespace {

// Gives the two diagram widgets an accessible interface with the role of a graphic. Qt calls the
// installed factory with a class name and an object; a null answer leaves other classes to the
// remaining factories.
QAccessibleInterface* diagramInterface(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType() ||
        (className != QLatin1String(SkewT::staticMetaObject.className()) &&
         className != QLatin1String(Hodograph::staticMetaObject.className())))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

} // namespace

void installDiagramAccessible() {
    QAccessible::installFactory(diagramInterface);
}

} // namespace nimbrel::soundingwindow
