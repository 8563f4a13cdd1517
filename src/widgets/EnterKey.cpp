// SPDX-License-Identifier: MIT
#include "widgets/EnterKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace nimbrel::widgets {
namespace {

// A push button outside a dialog leaves Enter to its window, which passes it on here.
class EnterPressesButtons : public QObject {
public:
    EnterPressesButtons(QWidget* window, std::function<QPushButton*()> defaultButton)
        : QObject(window), m_window(window), m_defaultButton(std::move(defaultButton)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_window || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        QPushButton* button = target();
        if (!button || !button->isEnabled())
            return false;
        button->click();
        return true;
    }

private:
    QPushButton* target() const {
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (focused && focused->window() == m_window)
            return focused;
        return m_defaultButton ? m_defaultButton() : nullptr;
    }

    QWidget* m_window;
    std::function<QPushButton*()> m_defaultButton;
};

} // namespace

void letEnterPressButtons(QWidget* window, std::function<QPushButton*()> defaultButton) {
    window->installEventFilter(new EnterPressesButtons(window, std::move(defaultButton)));
}

} // namespace nimbrel::widgets
