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
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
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
    static QString pseudo(const QString& text) {
        const qsizetype longer = std::max<qsizetype>(1, (text.size() * 2 + 4) / 5 - 2);
        return u'[' + text + QString(longer, u'~') + u']';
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

// The controls of a window that reach outside their parent or over another control. Some lines
// of the design touch their neighbours already: a translation only must not add to them.
QSet<QString> crowding(const QWidget* window) {
    QSet<QString> found;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        const QWidget* parent = widget->parentWidget();
        if (!showsText(widget) || widget->isWindow() || widget->isHidden() ||
            qobject_cast<const QComboBox*>(parent))
            continue;
        if (!parent->rect().contains(widget->geometry()))
            found.insert(where(widget) + QStringLiteral(" reaches outside its parent"));
        if (!window->rect().contains(QRect(widget->mapTo(window, QPoint()), widget->size())))
            found.insert(where(widget) + QStringLiteral(" reaches outside its window"));
        for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != widget && showsText(other) && !other->isHidden() && !other->isWindow() &&
                other->geometry().intersects(widget->geometry()))
                found.insert(where(widget) + QStringLiteral(" overlaps ") + where(other));
    }
    return found;
}

QWidget* openWindow(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    return nullptr;
}

// Every window of the program, each shown in turn: the main window, the floating clock, the
// reference windows, the report decoder, the sounding window, Options and About.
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

TEST_F(PseudoTranslation, EveryWindowShowsItsTextsTranslatedAndWhole) {
    ASSERT_FALSE(m_translator.isEmpty()) << NIMBREL_CATALOGUE;
    QCoreApplication::removeTranslator(&m_translator);
    QHash<QString, QSet<QString>> designed;
    forEveryWindow([&](QWidget* window) { designed[window->objectName()] = crowding(window); });
    QCoreApplication::installTranslator(&m_translator);

    forEveryWindow([&](QWidget* window) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            if (widget != window && widget->isWindow())
                continue;
            expectTranslated(widget);
            expectWholeText(widget);
        }
        for (const QString& problem : crowding(window))
            EXPECT_TRUE(designed[window->objectName()].contains(problem)) << qPrintable(problem);
    });
}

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
