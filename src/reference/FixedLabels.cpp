// SPDX-License-Identifier: MIT
#include "reference/FixedLabels.h"

#include "widgets/Controls.h"
#include "widgets/RoomForText.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace nimbrel::reference {
namespace {

const char* const referenceTextProperty = "nimbrelReferenceText";

void giveRoom(QLabel* label) {
    const QFontMetrics metrics(label->font());
    const QMargins overhang = widgets::inkOverhang(label, label->text());
    label->setContentsMargins(overhang);
    label->resize(std::max(label->width(), metrics.horizontalAdvance(label->text()) + 1),
                  std::max(label->height(), metrics.height() + overhang.top() + overhang.bottom()));
}

} // namespace

QFont bulletinFont() {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(9);
    // Set outright, so that the lines never take the bold underlined font of their frame.
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

QFont underlined(QFont font) {
    font.setUnderline(true);
    return font;
}

QLabel* makeFixedLabel(QWidget* parent, const FixedLabel& label, const QFont& font) {
    QLabel* made = widgets::makeLabel(parent, label.name, label.caption, font, label.box);
    made->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    made->setToolTip(label.toolTip);
    giveRoom(made);
    return made;
}

// Qt centres a line without its trailing blanks; a left margin of half the spare width keeps them.
QLabel* makeCentredLabel(QWidget* parent, const FixedLabel& label, const QFont& font) {
    QLabel* made = makeFixedLabel(parent, label, font);
    markAsReferenceText(made);
    const int textWidth = QFontMetrics(font).horizontalAdvance(label.caption);
    made->setContentsMargins(std::max(0, (made->width() - textWidth) / 2), 0, 0, 0);
    return made;
}

QList<QLabel*> makeFixedLabels(QWidget* parent, const QList<FixedLabel>& labels,
                               const QFont& font) {
    QList<QLabel*> made;
    for (const FixedLabel& label : labels)
        made.append(makeFixedLabel(parent, label, font));
    for (QLabel* line : made)
        markAsReferenceText(line);
    return made;
}

void markAsReferenceText(QWidget* control) {
    control->setProperty(referenceTextProperty, true);
}

bool isReferenceText(const QWidget* control) {
    return control->property(referenceTextProperty).toBool();
}

} // namespace nimbrel::reference
