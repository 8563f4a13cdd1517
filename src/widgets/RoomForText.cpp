// SPDX-License-Identifier: MIT
#include "widgets/RoomForText.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

namespace nimbrel::widgets {
namespace {

const char* const roomForProperty = "nimbrelRoomFor";

// The width of a text as drawn: a single "&" marks the access key and takes no room; the widest
// line counts.
int textWidth(const QWidget* control, const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    int widest = 0;
    for (QStringView line : QStringView(shown).split(u'\n'))
        widest = std::max(widest, control->fontMetrics().horizontalAdvance(line.toString()));
    return widest;
}

// A label draws its text inside its contents, frame and margins aside.
QSize labelShortfall(const QLabel* label) {
    const QRect contents = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                          -label->margin(), -label->margin());
    // The last line may lose the blank pixels below its letters, never a line.
    if (label->wordWrap()) {
        const int missing = label->heightForWidth(label->width()) - label->height();
        return {0, missing > label->fontMetrics().descent() ? missing : 0};
    }
    int widest = textWidth(label, label->text());
    for (const QString& text : label->property(roomForProperty).toStringList())
        widest = std::max(widest, textWidth(label, text));
    return {std::max(0, widest - contents.width()), 0};
}

// A button, an option or a check box draws its caption inside the part the style gives it, right
// of the indicator and clear of the bevel.
int buttonShortfall(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button)) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(button)) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    const QRect room = button->style()->subElementRect(contents, &option, button);
    return std::max(0, textWidth(button, button->text()) - room.width());
}

// A frame's caption sits on its top edge, as far from the right as from the left.
int captionShortfall(const QGroupBox* frame) {
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect caption = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, frame);
    return std::max(0, caption.right() + 1 + caption.left() - frame->width());
}

// Whichever item is picked, or the text typed in, shows whole in the box.
int dropDownShortfall(const QComboBox* dropDown) {
    QStyleOptionComboBox option;
    option.initFrom(dropDown);
    option.editable = dropDown->isEditable();
    const QRect field = dropDown->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, dropDown);
    int widest = textWidth(dropDown, dropDown->currentText());
    for (int i = 0; i < dropDown->count(); ++i)
        widest = std::max(widest, textWidth(dropDown, dropDown->itemText(i)));
    // A box to type into keeps a line edit's margins about its text.
    const int margins = dropDown->isEditable() ? 5 : 0;
    return std::max(0, widest + margins - field.width());
}

// Tabs that do not fit in one row would scroll out of sight.
int tabRowShortfall(const QTabWidget* tabs) {
    return std::max(0, tabs->tabBar()->sizeHint().width() - tabs->width());
}

// Controls that hold others laid out by hand: a window, a page, a frame. A control of Qt's own
// places its parts itself.
bool holdsControls(const QWidget* widget) {
    return !qobject_cast<const QLabel*>(widget) && !qobject_cast<const QAbstractButton*>(widget) &&
           !qobject_cast<const QComboBox*>(widget) && !qobject_cast<const QLineEdit*>(widget) &&
           !qobject_cast<const QAbstractScrollArea*>(widget) &&
           !qobject_cast<const QAbstractSpinBox*>(widget) && !qobject_cast<const QTabBar*>(widget);
}

QList<QWidget*> controlsOf(QWidget* area) {
    QList<QWidget*> controls;
    for (QWidget* child : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            controls.append(child);
    return controls;
}

QRect boundsOf(const QList<QWidget*>& controls) {
    QRect bounds;
    for (const QWidget* control : controls)
        bounds |= control->geometry();
    return bounds;
}

QSize growArea(QWidget* area);

// How much a control needs to grow: for its own text, and for what it holds. An area has grown
// for what it holds already; its caption's shortfall is measured on its new width.
QSize growthOf(QWidget* control) {
    if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
        QSize growth = textShortfall(control);
        for (int i = 0; i < tabs->count(); ++i)
            growth = growth.expandedTo(growArea(tabs->widget(i)));
        return growth;
    }
    if (holdsControls(control) && !control->layout())
        return growArea(control) + textShortfall(control);
    return textShortfall(control);
}

// Whether two ranges of pixels share more than the pixel or two by which the design lets
// neighbours touch.
bool share(int firstFrom, int firstTo, int secondFrom, int secondTo) {
    return std::min(firstTo, secondTo) - std::max(firstFrom, secondFrom) >= 2;
}

// What lies right of a control that grew wider, in the band of its old place, moves right with
// its edge; what lies below one that grew taller, in its column, moves down. Neighbours designed
// to overlap its edge by a pixel or two count as beside it, and keep that overlap; those that
// only touch its band, as a button stacked on another does, are not in it.
void moveAlong(const QList<QWidget*>& siblings, const QWidget* grown, QRect old, QSize growth) {
    const QPoint middle = old.center();
    for (QWidget* other : siblings) {
        if (other == grown)
            continue;
        const QRect place = other->geometry();
        const bool right = place.left() > middle.x() && place.right() > old.right() &&
                           share(place.top(), place.bottom(), old.top(), old.bottom());
        const bool below = place.top() > middle.y() && place.bottom() > old.bottom() &&
                           share(place.left(), place.right(), old.left(), old.right());
        other->move(place.topLeft() +
                    QPoint(right ? growth.width() : 0, below ? growth.height() : 0));
    }
}

// Moves a control right, and what lies right of it in its band with it.
void shiftRight(const QList<QWidget*>& siblings, QWidget* control, int by) {
    const QRect place = control->geometry();
    moveAlong(siblings, control, place.adjusted(0, 0, -place.width(), 0), {by, 0});
    control->move(place.topLeft() + QPoint(by, 0));
}

// A label's text may reach over what was designed right of it, where the label was made as wide as
// its text: that moves right until it is clear, and what lies right of it in its band with it.
// Boxes that only touch, with the text clear of the neighbour, stay as designed.
void pushClear(const QList<QWidget*>& siblings, const QWidget* control) {
    const auto* label = qobject_cast<const QLabel*>(control);
    if (!label || !(label->alignment() & Qt::AlignLeft) || label->wordWrap())
        return;
    const QRect place = control->geometry();
    const int textRight = place.left() + label->contentsRect().left() + label->margin() +
                          textWidth(label, label->text()) - 1;
    for (QWidget* other : siblings) {
        const QRect theirs = other->geometry();
        if (other == control || theirs.left() <= place.left() || theirs.left() > textRight ||
            !share(theirs.top(), theirs.bottom(), place.top(), place.bottom()))
            continue;
        const int gap = control->fontMetrics().averageCharWidth();
        shiftRight(siblings, other, textRight + gap - theirs.left());
    }
}

// Controls designed one above the other on a common left edge keep it: each moves as far right
// as the one that moved furthest.
void keepColumns(const QList<QWidget*>& siblings, const QList<int>& designedLefts) {
    QList<int> columns = designedLefts;
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    for (const int column : columns) {
        int furthest = column;
        for (qsizetype i = 0; i < siblings.size(); ++i)
            if (designedLefts[i] == column)
                furthest = std::max(furthest, siblings[i]->x());
        for (qsizetype i = 0; i < siblings.size(); ++i)
            if (designedLefts[i] == column && siblings[i]->x() < furthest)
                shiftRight(siblings, siblings[i], furthest - siblings[i]->x());
    }
}

QSize growArea(QWidget* area) {
    const QList<QWidget*> controls = controlsOf(area);
    const QRect before = boundsOf(controls);
    QList<int> designedLefts;
    for (const QWidget* control : controls)
        designedLefts.append(control->x());
    for (QWidget* control : controls) {
        const QRect old = control->geometry();
        const QSize growth = growthOf(control).expandedTo({0, 0});
        if (growth.isNull())
            continue;
        control->resize(old.size() + growth);
        moveAlong(controls, control, old, growth);
    }
    for (QWidget* control : controls)
        pushClear(controls, control);
    keepColumns(controls, designedLefts);
    const QRect after = boundsOf(controls);
    if (before.isNull())
        return {0, 0};
    // The margins right of and below the controls stay as they were; a control that reached over
    // the edge already is brought inside.
    const int rightMargin = std::max(0, area->width() - 1 - before.right());
    const int bottomMargin = std::max(0, area->height() - 1 - before.bottom());
    const QSize wanted(std::max(area->width(), after.right() + 1 + rightMargin),
                       std::max(area->height(), after.bottom() + 1 + bottomMargin));
    const QSize growth = wanted - area->size();
    if (area->minimumSize() == area->maximumSize())
        area->setFixedSize(wanted);
    else
        area->resize(wanted);
    return growth;
}

} // namespace

QMargins inkOverhang(const QWidget* control, const QString& text) {
    // Measured to the fraction of a pixel: a mark that reaches a fifth of a pixel past the line
    // still shows in a row of pixels of its own.
    const QFontMetrics line = control->fontMetrics();
    const QRectF ink = QFontMetricsF(control->font(), control).tightBoundingRect(text);
    const auto pixels = [](qreal reach) { return std::max(0, int(std::ceil(reach))); };
    return {0, pixels(-line.ascent() - ink.top()), 0, pixels(ink.bottom() - line.descent())};
}

bool inDesignedLanguage() {
    // Every translation translates its language's name; the program's own language has none.
    return QCoreApplication::translate("nimbrel::widgets::Language", "English") == u"English";
}

QSize makeRoomForText(QWidget* area) {
    if (inDesignedLanguage())
        return {0, 0};
    return growArea(area);
}

QSize textShortfall(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return labelShortfall(label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return {buttonShortfall(button), 0};
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return {captionShortfall(frame), 0};
    if (const auto* dropDown = qobject_cast<const QComboBox*>(control))
        return {dropDownShortfall(dropDown), 0};
    if (const auto* tabs = qobject_cast<const QTabWidget*>(control))
        return {tabRowShortfall(tabs), 0};
    return {0, 0};
}

void keepRoomFor(QLabel* label, const QStringList& texts) {
    label->setProperty(roomForProperty, texts);
}

} // namespace nimbrel::widgets
