// SPDX-License-Identifier: MIT
// Every window in a pseudo-translation: each text of the translation catalogue comes out marked
// with brackets and about 40 % longer. A text shown unmarked escaped the translation, or is missing
// from the catalogue; a text cut off, or controls run into each other, would be so in a real
// language too.
#include "MainFormHarness.h"
#include "app/AboutBox.h"
#include "app/Options.h"
#include "calculators/Conversions.h"
#include "calculators/HeatIndex.h"
#include "calculators/Humidity.h"
#include "calculators/Moisture.h"
#include "calculators/Severe.h"
#include "calculators/WindChill.h"
#include "reference/FixedLabels.h"
#include "timetools/MapTime.h"
#include "timetools/UTCClock.h"
#include "widgets/RoomForText.h"
#include "widgets/TabStrip.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>
#include <functional>
#include <gtest/gtest.h>

using namespace nimbrel::app;
using namespace nimbrel::calculators;
using namespace nimbrel::reference;
using namespace nimbrel::timetools;
using namespace nimbrel::widgets;

namespace {

// Translates exactly the texts of the catalogue, as lupdate gathered them from the sources.
class PseudoTranslator final : public QTranslator {
public:
    explicit PseudoTranslator(const QString& catalogue) {
        QFile file(catalogue);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&file);
        QString context;
        while (xml.readNextStartElement() || !xml.atEnd()) {
            if (xml.isStartElement() && xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.isStartElement() && xml.name() == u"source")
                m_messages.insert(context + u'\n' + xml.readElementText());
            else if (xml.isStartElement())
                continue;
            xml.readNext();
        }
    }
    bool isEmpty() const override { return m_messages.isEmpty(); }
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        if (!m_messages.contains(QString::fromUtf8(context) + u'\n' + text))
            return {};
        return pseudo(text);
    }
    // The added letters reach as high and as low as a language's letters do: marks above
    // capitals, descenders below.
    static QString pseudo(const QString& text) {
        const qsizetype longer = std::max<qsizetype>(1, (text.size() * 2 + 4) / 5 - 2);
        static const QString filler = QStringLiteral("~ÖÅgy");
        QString added;
        for (qsizetype i = 0; i < longer; ++i)
            added += filler[i % filler.size()];
        return u'[' + text + added + u']';
    }

private:
    QSet<QString> m_messages;
};

bool marked(const QString& text) {
    return text.startsWith(u'[') && text.endsWith(u']');
}

// The one rule for what is left out of the program's translation: its own name; what a result
// label shows (it has a description of what it shows, and its text is computed or read from the
// system); the reference tables and sample bulletins, kept in English; and the parts of Qt's own
// controls, which Qt's translation covers (the scroll buttons of a tab row).
bool untranslatedOnPurpose(const QWidget* widget, const QString& text) {
    if (text == u"Nimbrel" || isReferenceText(widget) ||
        qobject_cast<const QTabBar*>(widget->parentWidget()))
        return true;
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label && text == label->text() && !label->accessibleDescription().isEmpty();
}

QString where(const QWidget* widget) {
    QString path = widget->objectName();
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        path = w->objectName() + u'/' + path;
    return path;
}

// The texts a user reads or hears from a widget.
QStringList textsOf(const QWidget* widget) {
    QStringList texts{widget->toolTip(), widget->accessibleName(), widget->accessibleDescription()};
    if (widget->isWindow())
        texts << widget->windowTitle();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        texts << label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        texts << button->text();
    else if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
        texts << frame->title();
    else if (const auto* dropDown = qobject_cast<const QComboBox*>(widget))
        texts << dropDown->currentText();
    else if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i) << tabs->tabToolTip(i);
    else if (const auto* strip = qobject_cast<const TabStrip*>(widget))
        for (int i = 1; i <= strip->count(); ++i)
            texts << strip->caption(i) << strip->toolTip(i);
    return texts;
}

bool showsText(const QWidget* widget) {
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QGroupBox*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QLineEdit*>(widget);
}

void expectTranslated(const QWidget* widget) {
    for (const QString& text : textsOf(widget)) {
        if (!text.isEmpty() && !untranslatedOnPurpose(widget, text)) {
            EXPECT_TRUE(marked(text)) << qPrintable(where(widget)) << ": " << qPrintable(text);
        }
    }
}

void expectWholeText(QWidget* widget) {
    const QSize shortfall = textShortfall(widget);
    EXPECT_TRUE(shortfall.width() <= 0 && shortfall.height() <= 0)
        << qPrintable(where(widget)) << " lacks " << shortfall.width() << "x" << shortfall.height()
        << " pixels";
}

// The controls of a window that reach outside their parent or over another control, and by how
// much. Some lines of the design touch their neighbours already: a translation only must not add
// to them.
QHash<QString, QSize> crowding(const QWidget* window) {
    QHash<QString, QSize> found;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        const QWidget* parent = widget->parentWidget();
        if (!showsText(widget) || widget->isWindow() || widget->isHidden() ||
            qobject_cast<const QComboBox*>(parent))
            continue;
        const QRect place = widget->geometry();
        if (!parent->rect().contains(place))
            found.insert(where(widget) + QStringLiteral(" reaches outside its parent"),
                         place.size() - place.intersected(parent->rect()).size());
        const QRect inWindow(widget->mapTo(window, QPoint()), place.size());
        if (!window->rect().contains(inWindow))
            found.insert(where(widget) + QStringLiteral(" reaches outside its window"),
                         place.size() - inWindow.intersected(window->rect()).size());
        for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != widget && showsText(other) && !other->isHidden() && !other->isWindow() &&
                other->geometry().intersects(place))
                found.insert(where(widget) + QStringLiteral(" overlaps ") + where(other),
                             other->geometry().intersected(place).size());
    }
    return found;
}

void expectNoMoreCrowded(const QHash<QString, QSize>& designed, const QWidget* window) {
    const QHash<QString, QSize> found = crowding(window);
    for (auto problem = found.cbegin(); problem != found.cend(); ++problem) {
        // Controls side by side may come no closer, nor controls one above the other.
        const QSize before = designed.value(problem.key(), QSize(0, 0));
        const bool sideBySide = before.width() <= before.height();
        EXPECT_TRUE(before.isValid() && !before.isEmpty() &&
                    (sideBySide ? problem->width() <= before.width()
                                : problem->height() <= before.height()))
            << qPrintable(problem.key()) << " by " << problem->width() << "x" << problem->height()
            << " pixels, designed " << before.width() << "x" << before.height();
    }
}

// The rows of pixels of `area` in which the text's ink shows.
int inkedRows(const QImage& drawn, QRect area, const QColor& background) {
    int rows = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            if (pixel.alpha() > 96 && std::abs(pixel.red() - background.red()) +
                                              std::abs(pixel.green() - background.green()) +
                                              std::abs(pixel.blue() - background.blue()) >
                                          96) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

// A label on one line shows its letters whole, marks above capitals and descenders included, as
// drawn at the screen's pixel ratio: its text drawn with room to spare above and below has as
// many rows of ink.
void expectInkInside(QLabel* label) {
    const QString text = label->text();
    if (text.isEmpty() || !label->isVisible() || label->wordWrap() || text.contains(u'\n') ||
        Qt::mightBeRichText(text))
        return;
    const QImage shown = label->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    // Within the frame, the label's margins included: its letters may reach into them.
    const int frame = label->frameWidth();
    const QRect inside = label->rect().adjusted(frame, frame, -frame, -frame);
    const QRect shownArea = QRectF(QPointF(inside.topLeft()) * ratio, QSizeF(inside.size()) * ratio)
                                .toAlignedRect()
                                .intersected(shown.rect());

    const QRect contents = label->contentsRect();
    const int spare = label->height();
    // Drawn on the screen's kind of picture, in its resolution, as the label itself is.
    QPixmap free(QSize(label->width(), label->height() + 2 * spare) * ratio);
    free.setDevicePixelRatio(ratio);
    free.fill(Qt::transparent);
    QPainter painter(&free);
    painter.setFont(label->font());
    label->style()->drawItemText(&painter, contents.translated(0, spare),
                                 int(label->alignment()) | Qt::TextShowMnemonic, label->palette(),
                                 true, text, label->foregroundRole());
    painter.end();
    const QImage freeImage = free.toImage();

    const QColor background = label->palette().color(label->backgroundRole());
    EXPECT_GE(inkedRows(shown, shownArea, background),
              inkedRows(freeImage, freeImage.rect(), background))
        << qPrintable(where(label)) << ": " << qPrintable(text) << " is cut above or below";
}

// The room a cell's text takes, on one line or laid out as the style wraps a cell's text.
QSize textSize(const QFont& font, const QString& text, bool wraps, int width) {
    if (!wraps)
        return QFontMetrics(font).size(Qt::TextSingleLine, text);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0, widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return {int(std::ceil(widest)), int(std::ceil(height))};
}

// Each cell of a table or list shows its whole text, on one line or wrapped as the view wraps.
void expectWholeCells(const QAbstractItemView* view) {
    const QAbstractItemModel* model = view->model();
    const auto* table = qobject_cast<const QTableView*>(view);
    const bool wraps = table && table->wordWrap();
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    if (qobject_cast<const QHeaderView*>(view))
        return;
    if (view->objectName() == u"tblIndices")
        const_cast<QAbstractItemView*>(view)->grab().save(QStringLiteral("/tmp/tbl.png"));
    for (int row = 0; model && row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QString text = index.data().toString();
            if (text.isEmpty() || (table && table->isColumnHidden(column)))
                continue;
            QStyleOptionViewItem option;
            option.initFrom(view->viewport());
            option.rect = view->visualRect(index);
            option.text = text;
            option.features = QStyleOptionViewItem::HasDisplay;
            if (wraps)
                option.features |= QStyleOptionViewItem::WrapText;
            // A text that is not shortened is drawn to the cell's edges.
            const QRect room =
                view->textElideMode() == Qt::ElideNone
                    ? option.rect
                    : view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
            const QSize needed = textSize(view->font(), text, wraps, room.width() - 2 * margin);
            EXPECT_TRUE(needed.width() <= room.width() - 2 * margin &&
                        needed.height() <= room.height())
                << qPrintable(where(view)) << " (" << row << ", " << column
                << "): " << qPrintable(text) << " needs " << needed.width() << "x"
                << needed.height() << " pixels, has " << room.width() - 2 * margin << "x"
                << room.height();
        }
    }
}

QWidget* openWindow(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    return nullptr;
}

// Every window of the program, each shown in turn: the main window, the floating clock, the
// reference windows, the report decoder, the sounding window (before and after it reads a
// sounding), Options and About.
void forEveryWindow(const std::function<void(QWidget*)>& look) {
    MainFormHarness harness;
    MainForm& form = harness.form;
    form.show();
    look(&form);
    UTCClock* clock = form.utcClock();
    clock->show();
    look(clock);
    for (const char* item :
         {"mnuSpotting", "mnuTrop", "mnuNGMMOS", "mnuETANGMFOUS", "mnuDecode", "mnuSounding"})
        form.findChild<QAction*>(QLatin1String(item))->trigger();
    for (const char* name :
         {"Spotting", "TropRef", "NGMMOS", "ETANGMFOUS", "DecodeObservation", "SoundingWindow"}) {
        QWidget* reference = openWindow(name);
        ASSERT_NE(reference, nullptr) << name;
        look(reference);
        if (reference->objectName() == u"SoundingWindow") {
            QFile sounding(QStringLiteral(SOUNDING_DATA_DIR "/OUN_1999050400.html"));
            ASSERT_TRUE(sounding.open(QIODevice::ReadOnly));
            QGuiApplication::clipboard()->setText(QString::fromUtf8(sounding.readAll()));
            QTest::mouseClick(reference->findChild<QPushButton*>(QStringLiteral("cmdPaste")),
                              Qt::LeftButton);
            // The layout makes room for the notes the sounding brought once it runs.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            look(reference);
        }
        reference->close();
    }
    Options options({harness.settings, &form, [&form] { return form.utcClock(); }}, &form);
    options.show();
    look(&options);
    options.close();
    AboutBox about(&form);
    look(&about);
}

void walkMenu(const QMenu* menu) {
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        EXPECT_TRUE(marked(action->text())) << qPrintable(action->objectName());
        if (action->menu())
            walkMenu(action->menu());
    }
}

class PseudoTranslation : public ::testing::Test {
protected:
    void SetUp() override { QCoreApplication::installTranslator(&m_translator); }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    PseudoTranslator m_translator{QStringLiteral(NIMBREL_CATALOGUE)};
};

// Every window in the language `translation` gives, against the design in English: each text
// whole, no control more crowded than designed; for the pseudo-translation, each text marked too.
void expectEveryWindowLaidOut(QTranslator& translation, bool pseudo) {
    QList<QHash<QString, QSize>> designed;
    forEveryWindow([&](QWidget* window) { designed.append(crowding(window)); });
    QCoreApplication::installTranslator(&translation);

    qsizetype visit = 0;
    forEveryWindow([&](QWidget* window) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            if (widget != window && widget->isWindow())
                continue;
            if (pseudo)
                expectTranslated(widget);
            expectWholeText(widget);
            if (const auto* view = qobject_cast<const QAbstractItemView*>(widget))
                expectWholeCells(view);
        }
        expectNoMoreCrowded(designed.value(visit++), window);
    });
    QCoreApplication::removeTranslator(&translation);
}

void expectEveryLineWhole() {
    forEveryWindow([](QWidget* window) {
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->window() == window)
                expectInkInside(label);
    });
}

TEST_F(PseudoTranslation, EveryWindowShowsItsTextsTranslatedAndWhole) {
    ASSERT_FALSE(m_translator.isEmpty()) << NIMBREL_CATALOGUE;
    QCoreApplication::removeTranslator(&m_translator);
    expectEveryWindowLaidOut(m_translator, true);
}

// On its own: once Qt has drawn a font, it may measure some of its texts a pixel or two wider.
TEST_F(PseudoTranslation, EveryLineShowsItsLettersWhole) {
    expectEveryLineWhole();
}

// The languages built beside the program, each laid out as the pseudo-translation is.
class BuiltTranslation : public ::testing::TestWithParam<std::string> {};

TEST_P(BuiltTranslation, EveryWindowShowsItsTextsWhole) {
    QTranslator translation;
    ASSERT_TRUE(
        translation.load(QString::fromStdString(GetParam()), QStringLiteral(NIMBREL_TRANSLATIONS)));
    expectEveryWindowLaidOut(translation, false);
}

TEST_P(BuiltTranslation, EveryLineShowsItsLettersWhole) {
    QTranslator translation;
    ASSERT_TRUE(
        translation.load(QString::fromStdString(GetParam()), QStringLiteral(NIMBREL_TRANSLATIONS)));
    QCoreApplication::installTranslator(&translation);
    expectEveryLineWhole();
    QCoreApplication::removeTranslator(&translation);
}

std::vector<std::string> builtTranslations() {
    std::vector<std::string> files;
    for (const QString& file : QDir(QStringLiteral(NIMBREL_TRANSLATIONS))
                                   .entryList({QStringLiteral("nimbrel_*.qm")}, QDir::Files))
        files.push_back(file.toStdString());
    return files;
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, BuiltTranslation, ::testing::ValuesIn(builtTranslations()),
                         [](const ::testing::TestParamInfo<std::string>& language) {
                             return language.param.substr(0, language.param.find('.'));
                         });

TEST_F(PseudoTranslation, MenusAreTranslatedAndTheMenuBarShowsEveryMenu) {
    MainFormHarness harness;
    MainForm& form = harness.form;
    form.show();
    for (QAction* action : form.menuBar()->actions()) {
        EXPECT_TRUE(marked(action->text())) << qPrintable(action->objectName());
        const QRect place = form.menuBar()->actionGeometry(action);
        EXPECT_TRUE(!place.isEmpty() && form.menuBar()->rect().contains(place))
            << qPrintable(action->objectName()) << " is not whole in the menu bar";
        walkMenu(action->menu());
    }
    walkMenu(form.findChild<QMenu*>(QStringLiteral("mnuPopup")));
}

// A message a page shows: its text and caption.
struct ShownMessage {
    QString text;
    QString caption;
};

template <typename Values, typename Box>
std::optional<ShownMessage> messageOf(const PageResult<Values, Box>& result) {
    if (const PageProblem<Box>* problem = problemOf(result))
        return ShownMessage{problem->text, problem->caption};
    return std::nullopt;
}

std::optional<ShownMessage> messageOf(const SevereResult& result) {
    if (const auto* answer = valuesOf(result))
        return *answer ? std::optional(ShownMessage{(*answer)->band, (*answer)->title})
                       : std::nullopt;
    return ShownMessage{problemOf(result)->text, problemOf(result)->caption};
}

TEST_F(PseudoTranslation, EveryMessageIsTranslated) {
    const UnitFamily f = UnitFamily::Fahrenheit;
    const struct {
        const char* what;
        std::optional<ShownMessage> message;
    } outcomes[] = {
        {"convert, nothing typed", messageOf(convert({}, QStringLiteral("Fahrenheit")))},
        {"convert, no number",
         messageOf(convert(QStringLiteral("x"), QStringLiteral("Fahrenheit")))},
        {"convert, too large",
         messageOf(convert(QStringLiteral("1e308"), QStringLiteral("Millibars")))},
        {"wind chill, nothing typed", messageOf(windChill({}, {}, f))},
        {"wind chill, no number",
         messageOf(windChill(QStringLiteral("x"), QStringLiteral("1"), f))},
        {"wind chill, negative",
         messageOf(windChill(QStringLiteral("-1"), QStringLiteral("1"), f))},
        {"heat index, nothing typed", messageOf(heatIndex({}, {}, f))},
        {"heat index, humidity",
         messageOf(heatIndex(QStringLiteral("-5"), QStringLiteral("90"), f))},
        {"humidity, no number",
         messageOf(relativeHumidity(QStringLiteral("x"), QStringLiteral("1"), f))},
        {"humidity, dewpoint above",
         messageOf(relativeHumidity(QStringLiteral("1"), QStringLiteral("5"), f))},
        {"moisture, dry bulb", messageOf(psychrometric(QStringLiteral("x"), QStringLiteral("1"),
                                                       QStringLiteral("30"), f))},
        {"moisture, wet above dry",
         messageOf(
             psychrometric(QStringLiteral("50"), QStringLiteral("60"), QStringLiteral("30"), f))},
        {"severe, no number",
         messageOf(interpretSevereIndex(SevereIndex::TT, QStringLiteral("x")))},
        {"severe, answer", messageOf(interpretSevereIndex(SevereIndex::TT, QStringLiteral("52")))},
        {"map time", messageOf(mapTime(QStringLiteral("2400"), 0))},
    };
    for (const auto& [what, message] : outcomes) {
        ASSERT_TRUE(message) << what;
        EXPECT_TRUE(marked(message->text)) << what << ": " << qPrintable(message->text);
        if (message->caption != u"Nimbrel") {
            EXPECT_TRUE(marked(message->caption)) << what;
        }
    }
    // Results read whole in the user's language too.
    EXPECT_TRUE(marked(compassPoint(90)));
    const auto converted = convert(QStringLiteral("32"), QStringLiteral("Fahrenheit"));
    ASSERT_TRUE(valuesOf(converted));
    EXPECT_TRUE(std::any_of(
        valuesOf(converted)->begin(), valuesOf(converted)->end(), [](const QString& line) {
            return line.startsWith(u"32[°F converted to Celsius: ") && line.endsWith(u"[°C~]");
        }));
}

} // namespace
