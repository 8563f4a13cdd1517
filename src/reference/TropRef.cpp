// SPDX-License-Identifier: MIT
#include "reference/TropRef.h"

#include "reference/FixedLabels.h"
#include "reference/TropRefTexts.h"
#include "widgets/Controls.h"
#include "widgets/TabStrip.h"

#include <QLabel>
#include <QTextEdit>

namespace nimbrel::reference {
namespace {

QList<TabCaption> tropTabs() {
    QList<TabCaption> tabs;
    for (const char* caption :
         {QT_TRANSLATE_NOOP("nimbrel::reference::TropRef", "North Atlantic"),
          QT_TRANSLATE_NOOP("nimbrel::reference::TropRef", "Eastern Pacific"),
          QT_TRANSLATE_NOOP("nimbrel::reference::TropRef", "Central Pacific"),
          QT_TRANSLATE_NOOP("nimbrel::reference::TropRef", "Western Pacific"),
          QT_TRANSLATE_NOOP("nimbrel::reference::TropRef", "Northern Australian"),
          QT_TRANSLATE_NOOP("nimbrel::reference::TropRef", "Eastern Australian"),
          QT_TRANSLATE_NOOP("nimbrel::reference::TropRef", "Western Australian"),
          QT_TRANSLATE_NOOP("nimbrel::reference::TropRef", "Saffir-Simpson Tropical Scale")})
        tabs.append({TropRef::tr(caption), {}});
    return tabs;
}

// A read-only, centred list of names: the user may scroll and select, never edit.
QTextEdit* makeNameBox(QWidget* page, const NameColumn& column, bool scrolls,
                       const QString& accessibleName) {
    auto* box = new QTextEdit(page);
    box->setObjectName(column.box.name);
    box->setAccessibleName(accessibleName);
    box->setFont(desktop::arialFont(9.75));
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    box->setPlainText(nameListText(column.names));
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const geometry::TwipsBox& place = column.box.box;
    desktop::placeTwips(box, place.left, place.top, place.width, place.height);
    return box;
}

} // namespace

TropRef::TropRef(const QIcon& icon)
    : TabbedReferenceWindow(QStringLiteral("TropRef"), tr("Tropical Reference"), icon,
                            {2760, 2265, 7935, 6300}, tropTabs()) {
    for (const NamePage& names : stormNamePages())
        fillNamePage(names);
    fillScalePage();
    showPage(1);
}

void TropRef::fillNamePage(const NamePage& names) {
    QWidget* page = addPage(names.place);
    const QString basin = tabStrip()->caption(pageCount());
    if (!names.title.name.isEmpty())
        makeCentredLabel(
            page, names.title,
            underlined(desktop::arialFont(names.titlePointSize, desktop::Bold | desktop::Italic)));
    for (int i = 0; i < names.columns.size(); ++i) {
        const NameColumn& column = names.columns[i];
        QString accessibleName;
        if (column.heading.name.isEmpty()) {
            accessibleName = tr("%1 names, column %2").arg(basin).arg(i + 1);
        } else {
            makeCentredLabel(page, column.heading,
                             desktop::arialFont(14.25, desktop::Bold | desktop::Italic));
            accessibleName = tr("%1 names %2").arg(basin, column.heading.caption);
        }
        makeNameBox(page, column, names.scrolls, accessibleName);
    }
}

void TropRef::fillScalePage() {
    QWidget* page = addPage({120, 480, 7695, 5355});
    const LabelTable& scale = saffirSimpsonTable();
    markAsReferenceText(
        makeFixedLabel(page, scale.heading, underlined(desktop::arialFont(9.75, desktop::Bold))));
    makeFixedLabels(page, scale.rows, desktop::arialFont(9.75));
    const FixedLabel& text = saffirSimpsonExplanation();
    QLabel* explanation = widgets::makeLabel(page, text.name, text.caption,
                                             desktop::arialFont(11.25, desktop::Bold), text.box);
    explanation->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    explanation->setWordWrap(true);
    markAsReferenceText(explanation);
}

} // namespace nimbrel::reference
