// SPDX-License-Identifier: MIT
#include "widgets/Controls.h"

#include "widgets/AccessibleRoles.h"
#include "widgets/OptionAccessible.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace nimbrel::widgets {
namespace {

template <typename Widget>
Widget* placed(Widget* widget, const QString& name, geometry::TwipsBox box) {
    widget->setObjectName(name);
    desktop::placeTwips(widget, box.left, box.top, box.width, box.height);
    return widget;
}

// An assistive tool picks an item of a drop-down's list by selecting it, which Qt's list leaves
// there: the drop-down takes the item as a click on it would. The pointer and the arrow keys in
// the open list move the list's current item with its selection, and choose nothing until a click
// or Enter, as ever. The current item is read once the list has moved it.
void takeItemsPickedByAssistiveTools(QComboBox* dropDown) {
    QAbstractItemView* list = dropDown->view();
    QObject::connect(
        list->selectionModel(), &QItemSelectionModel::selectionChanged, dropDown,
        [dropDown, list] {
            const QModelIndexList picked = list->selectionModel()->selectedIndexes();
            if (picked.size() != 1 || picked.constFirst() == list->currentIndex())
                return;
            dropDown->setCurrentIndex(picked.constFirst().row());
            dropDown->hidePopup();
        },
        Qt::QueuedConnection);
}

} // namespace

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                  geometry::TwipsBox box) {
    auto* label = placed(new QLabel(text, parent), name, box);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return label;
}

void letMouseCopy(QLabel* label) {
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

QLabel* makeResultLabel(QWidget* parent, const QString& name, const QString& shows,
                        const QFont& font, geometry::TwipsBox box) {
    QLabel* label = makeLabel(parent, name, {}, font, box);
    label->setAccessibleDescription(shows);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        geometry::TwipsBox box, const QFont& font) {
    auto* button = placed(new QPushButton(caption, parent), name, box);
    button->setFont(font);
    return button;
}

QLineEdit* makeTextBox(QWidget* parent, const QString& name, const QString& accessibleName,
                       geometry::TwipsBox box) {
    auto* edit = placed(new QLineEdit(parent), name, box);
    edit->setAccessibleName(accessibleName);
    return edit;
}

QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption,
                         const QFont& font, geometry::TwipsBox box) {
    installOptionAccessibility();
    auto* option = placed(new QRadioButton(caption, parent), name, box);
    option->setFont(font);
    return option;
}

QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& caption,
                        const QFont& font, geometry::TwipsBox box) {
    auto* check = placed(new QCheckBox(caption, parent), name, box);
    check->setFont(font);
    // A box laid out lower than its indicator and caption grows about its middle to show them.
    const int missing = check->sizeHint().height() - check->height();
    if (missing > 0)
        check->setGeometry(check->x(), check->y() - missing / 2, check->width(),
                           check->sizeHint().height());
    return check;
}

QComboBox* makeDropDown(QWidget* parent, const QString& name, const QString& accessibleName,
                        bool editable, const QFont& font, geometry::TwipsBox box) {
    auto* dropDown = placed(new QComboBox(parent), name, box);
    dropDown->setFont(font);
    dropDown->setAccessibleName(accessibleName);
    dropDown->view()->setAccessibleName(accessibleName);
    takeItemsPickedByAssistiveTools(dropDown);
    if (editable) {
        dropDown->setEditable(true);
        dropDown->lineEdit()->setAccessibleName(accessibleName);
    }
    return dropDown;
}

QFrame* makeFrame(QWidget* parent, const QString& name, geometry::TwipsBox box) {
    installAccessibleRoles();
    auto* frame = placed(new QFrame(parent), name, box);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

} // namespace nimbrel::widgets
