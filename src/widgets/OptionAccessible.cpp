// SPDX-License-Identifier: MIT
#include "widgets/OptionAccessible.h"

#include "widgets/AccessibleRoles.h"

#include <QAccessibleWidget>
#include <QRadioButton>

namespace nimbrel::widgets {
namespace {

class OptionAccessible final : public QAccessibleWidget {
public:
    explicit OptionAccessible(QRadioButton* option)
        : QAccessibleWidget(option, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && option()->accessibleName().isEmpty())
            return withoutAccessKey(option()->text());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = option()->isChecked();
        return state;
    }
    QStringList actionNames() const override {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name != toggleAction())
            QAccessibleWidget::doAction(name);
        else if (option()->isEnabled())
            option()->click();
    }

private:
    QRadioButton* option() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* optionInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(QRadioButton::staticMetaObject.className()))
        if (auto* option = qobject_cast<QRadioButton*>(object))
            return new OptionAccessible(option);
    return nullptr;
}

} // namespace

void installOptionAccessibility() {
    QAccessible::installFactory(optionInterface);
}

} // namespace nimbrel::widgets
