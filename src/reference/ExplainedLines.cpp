// SPDX-License-Identifier: MIT
#include "reference/ExplainedLines.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

namespace nimbrel::reference {
namespace {

class ExplainedLines : public QObject {
public:
    ExplainedLines(const QList<QLabel*>& lines, QObject* parent) : QObject(parent), m_lines(lines) {
        for (QLabel* line : m_lines)
            line->installEventFilter(this);
        makeTabStop(m_lines.constFirst());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* line = static_cast<QLabel*>(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
            focusIn(line);
            return false;
        case QEvent::FocusOut:
            highlight(line, false);
            QToolTip::hideText();
            return false;
        case QEvent::KeyPress:
            return moveFrom(line, static_cast<QKeyEvent*>(event)->key());
        default:
            return false;
        }
    }

private:
    // The explanation shows once the focus has settled: a tool tip hides at any change of focus
    // or activation, and opening the window brings both after the line's own.
    void focusIn(QLabel* line) {
        makeTabStop(line);
        highlight(line, true);
        QTimer::singleShot(0, line, [line] {
            if (line->hasFocus())
                explain(line);
        });
    }

    // Right of the line, level with it, where it covers no line of the bulletin: a line is at
    // least as wide as its text. Tool tips open a little below and right of the point given.
    static void explain(QLabel* line) {
        QToolTip::showText(line->mapToGlobal(QPoint(line->width() + 4, -16)), line->toolTip(),
                           line);
    }

    // The Tab key comes back to the line last read.
    void makeTabStop(QLabel* stop) {
        for (QLabel* line : m_lines)
            line->setFocusPolicy(line == stop ? Qt::TabFocus : Qt::NoFocus);
    }

    static void highlight(QLabel* line, bool on) {
        line->setAutoFillBackground(on);
        line->setBackgroundRole(on ? QPalette::Highlight : QPalette::Window);
        line->setForegroundRole(on ? QPalette::HighlightedText : QPalette::WindowText);
    }

    bool moveFrom(QLabel* line, int key) {
        const qsizetype last = m_lines.size() - 1;
        const qsizetype here = m_lines.indexOf(line);
        qsizetype next = here;
        switch (key) {
        case Qt::Key_Up:
            next = std::max<qsizetype>(here - 1, 0);
            break;
        case Qt::Key_Down:
            next = std::min(here + 1, last);
            break;
        case Qt::Key_Home:
            next = 0;
            break;
        case Qt::Key_End:
            next = last;
            break;
        default:
            return false;
        }
        // A key press hides the explanation: at either end it shows again.
        if (next != here)
            m_lines.at(next)->setFocus(Qt::OtherFocusReason);
        else
            explain(line);
        return true;
    }

    QList<QLabel*> m_lines;
};

} // namespace

void letKeyboardReadLines(const QList<QLabel*>& lines) {
    if (!lines.isEmpty())
        new ExplainedLines(lines, lines.constFirst());
}

} // namespace nimbrel::reference
