// SPDX-License-Identifier: MIT
#include "widgets/RoomForText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace nimbrel::widgets;

namespace {

// A translation in name only: it makes the program lay out for another language.
class AnotherLanguage final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArrayView(context) == "nimbrel::widgets::Language" &&
            QByteArrayView(source) == "English")
            return QStringLiteral("Another");
        return {};
    }
};

const QString longText = QStringLiteral("A caption far too long for its control");

TEST(RoomForText, EachKindOfControlFallsShortOfItsWholeTextAndOnlyThen) {
    const struct {
        const char* kind;
        std::function<QWidget*(const QString&)> make;
    } controls[] = {
        {"label", [](const QString& text) { return new QLabel(text); }},
        {"button", [](const QString& text) { return new QPushButton(text); }},
        {"check box", [](const QString& text) { return new QCheckBox(text); }},
        {"frame caption", [](const QString& text) { return new QGroupBox(text); }},
        {"drop-down item not picked",
         [](const QString& text) {
             auto* dropDown = new QComboBox;
             dropDown->addItems({QStringLiteral("F"), text});
             dropDown->setCurrentIndex(0);
             return dropDown;
         }},
    };
    for (const auto& c : controls) {
        const std::unique_ptr<QWidget> tight(c.make(longText));
        tight->resize(60, 30);
        EXPECT_GT(textShortfall(tight.get()).width(), 0) << c.kind;
        const std::unique_ptr<QWidget> roomy(c.make(QStringLiteral("F")));
        roomy->resize(400, 30);
        EXPECT_EQ(textShortfall(roomy.get()), QSize(0, 0)) << c.kind;
    }
}

TEST(RoomForText, ALabelKeepsRoomForEachTextItWillShow) {
    QLabel unit(QStringLiteral("F"));
    unit.resize(40, 20);
    EXPECT_EQ(textShortfall(&unit), QSize(0, 0));
    keepRoomFor(&unit, {QStringLiteral("F"), longText});
    EXPECT_GT(textShortfall(&unit).width(), 0);
}

// Two rows of a caption and a box on one left edge, a frame right of the first row.
struct Rows {
    QWidget area;
    QLabel* first = new QLabel(longText, &area);
    QLabel* second = new QLabel(QStringLiteral("Short:"), &area);
    QLineEdit* firstBox = new QLineEdit(&area);
    QLineEdit* secondBox = new QLineEdit(&area);
    QGroupBox* frame = new QGroupBox(&area);
    Rows() {
        area.resize(400, 100);
        first->setGeometry(10, 10, 60, 20);
        second->setGeometry(10, 40, 60, 20);
        firstBox->setGeometry(80, 10, 80, 20);
        secondBox->setGeometry(80, 40, 80, 20);
        frame->setGeometry(300, 0, 80, 35);
    }
};

TEST(RoomForText, InTheProgramsOwnLanguageNothingMoves) {
    Rows rows;
    EXPECT_EQ(makeRoomForText(&rows.area), QSize(0, 0));
    EXPECT_EQ(rows.first->width(), 60);
    EXPECT_EQ(rows.firstBox->x(), 80);
    EXPECT_EQ(rows.area.size(), QSize(400, 100));
}

TEST(RoomForText, AGrownCaptionMovesItsRowAndColumnAlongAndTheAreaKeepsItsMargin) {
    AnotherLanguage language;
    QCoreApplication::installTranslator(&language);
    Rows rows;
    const QSize growth = makeRoomForText(&rows.area);
    QCoreApplication::removeTranslator(&language);

    EXPECT_EQ(textShortfall(rows.first), QSize(0, 0));
    const int moved = rows.first->width() - 60;
    ASSERT_GT(moved, 0);
    EXPECT_EQ(rows.firstBox->x(), 80 + moved);
    EXPECT_EQ(rows.secondBox->x(), rows.firstBox->x()) << "the boxes' column is kept";
    EXPECT_EQ(rows.frame->x(), 300 + moved) << "what lies right in the row moves too";
    EXPECT_EQ(rows.second->x(), 10);
    // The frame's right edge kept its 20 pixels of margin.
    EXPECT_EQ(rows.area.width(), rows.frame->geometry().right() + 1 + 20);
    EXPECT_EQ(growth, QSize(rows.area.width() - 400, 0));
}

// Two buttons side by side, designed to overlap by a pixel, and a third button below the first
// one that the first overlaps by a pixel too.
TEST(RoomForText, NeighboursDesignedToOverlapByAPixelMoveAlongAndKeepTheirOverlap) {
    AnotherLanguage language;
    QCoreApplication::installTranslator(&language);
    QWidget area;
    area.resize(400, 200);
    auto* grown = new QPushButton(longText, &area);
    auto* beside = new QPushButton(QStringLiteral("Reset"), &area);
    auto* below = new QPushButton(QStringLiteral("Copy"), &area);
    grown->setGeometry(10, 10, 60, 21);
    beside->setGeometry(69, 10, 60, 21);
    below->setGeometry(10, 30, 60, 21);
    makeRoomForText(&area);
    QCoreApplication::removeTranslator(&language);

    ASSERT_GT(grown->width(), 60);
    EXPECT_EQ(beside->x(), grown->geometry().right()) << "one pixel of overlap, as designed";
    EXPECT_EQ(below->pos(), QPoint(10, 30)) << "below, not beside it";
}

// A label above and left of a column of two buttons, each touching the next by a pixel: the
// label and the lower button grow, and the column stays where it was designed.
TEST(RoomForText, ControlsThatOnlyTouchABandByAPixelAreNotInIt) {
    AnotherLanguage language;
    QCoreApplication::installTranslator(&language);
    QWidget area;
    area.resize(400, 200);
    auto* label = new QLabel(longText, &area);
    auto* calculate = new QPushButton(QStringLiteral("Go"), &area);
    auto* reset = new QPushButton(longText, &area);
    label->setGeometry(10, 10, 60, 17);
    calculate->setGeometry(300, 26, 65, 21);
    reset->setGeometry(300, 46, 65, 21);
    makeRoomForText(&area);
    QCoreApplication::removeTranslator(&language);

    ASSERT_GT(label->width(), 60);
    ASSERT_GT(reset->width(), 65);
    EXPECT_EQ(calculate->pos(), QPoint(300, 26));
    EXPECT_EQ(reset->pos(), QPoint(300, 46));
}

TEST(RoomForText, MarksOverCapitalsAndDescendersReachNoFurtherThanTheirFontsLineOrSaySo) {
    QLabel label;
    const QMargins plain = inkOverhang(&label, QStringLiteral("ace"));
    EXPECT_EQ(plain, QMargins(0, 0, 0, 0));
    const QFontMetrics line = label.fontMetrics();
    for (const QString& text : {QStringLiteral("ÖÅÉ"), QStringLiteral("gjpqy")}) {
        const QMargins overhang = inkOverhang(&label, text);
        const QRect ink = line.tightBoundingRect(text);
        EXPECT_GE(line.ascent() + overhang.top(), -ink.top()) << qPrintable(text);
        EXPECT_GE(line.descent() + overhang.bottom(), ink.bottom()) << qPrintable(text);
        EXPECT_EQ(overhang.left() + overhang.right(), 0);
    }
}

} // namespace
