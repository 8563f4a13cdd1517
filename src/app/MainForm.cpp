// SPDX-License-Identifier: MIT
#include "app/MainForm.h"

#include "app/AboutBox.h"
#include "app/AppIcon.h"
#include "app/CalculatorCommand.h"
#include "app/MainWindowTray.h"
#include "app/Options.h"
#include "app/StartUpPreferences.h"
#include "calculators/ConversionsPage.h"
#include "calculators/HeatIndexPage.h"
#include "calculators/HumidityPage.h"
#include "calculators/MoisturePage.h"
#include "calculators/SeverePage.h"
#include "calculators/WindChillPage.h"
#include "desktop/BringForward.h"
#include "desktop/Topmost.h"
#include "desktop/WindowPlacement.h"
#include "geometry/Twips.h"
#include "observationwindow/DecodeObservation.h"
#include "reference/ReferenceWindows.h"
#include "soundingwindow/SoundingWindow.h"
#include "timetools/TimePage.h"
#include "timetools/UTCClock.h"
#include "widgets/Controls.h"
#include "widgets/EnterKey.h"
#include "widgets/LineControl.h"
#include "widgets/PageKeys.h"
#include "widgets/RoomForText.h"
#include "widgets/TabStrip.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

namespace nimbrel::app {
namespace {

struct PageLayout {
    const char* caption;
    const char* toolTip;
    geometry::TwipsBox box;
    const char* defaultButton;
};

constexpr std::array<PageLayout, MainForm::pageCount> pageLayouts{{
    {QT_TRANSLATE_NOOP("nimbrel::app::MainForm", "Conversions"),
     QT_TRANSLATE_NOOP("nimbrel::app::MainForm", "Temperature"),
     {120, 840, 4695, 2235},
     "TempConv"},
    {QT_TRANSLATE_NOOP("nimbrel::app::MainForm", "Wind Chill"),
     QT_TRANSLATE_NOOP("nimbrel::app::MainForm", "Wind Chill"),
     {120, 780, 4695, 2355},
     "Command4"},
    {QT_TRANSLATE_NOOP("nimbrel::app::MainForm", "Heat Index"),
     QT_TRANSLATE_NOOP("nimbrel::app::MainForm", "Heat Index"),
     {120, 780, 4695, 2355},
     "Command7"},
    {QT_TRANSLATE_NOOP("nimbrel::app::MainForm", "Time"),
     QT_TRANSLATE_NOOP("nimbrel::app::MainForm", "Time Conversions"),
     {120, 840, 4695, 2295},
     "Command9"},
    {QT_TRANSLATE_NOOP("nimbrel::app::MainForm", "Humidity"),
     QT_TRANSLATE_NOOP("nimbrel::app::MainForm", "Relative Humidity"),
     {120, 780, 4695, 2295},
     "ResetRH"},
    {QT_TRANSLATE_NOOP("nimbrel::app::MainForm", "Moisture"),
     QT_TRANSLATE_NOOP("nimbrel::app::MainForm", "Moisture"),
     {120, 780, 4695, 2295},
     "Command6"},
    {QT_TRANSLATE_NOOP("nimbrel::app::MainForm", "Severe"),
     QT_TRANSLATE_NOOP("nimbrel::app::MainForm", "Severe Tools"),
     {120, 840, 4695, 2295},
     "Cmd_Severe"},
}};

// The page that names the band of a stability index.
constexpr int severePage = 7;

constexpr int designedLeft = 3945;
constexpr int designedTop = 4245;
constexpr int outerWidth = 5025;
constexpr int outerHeight = 3915;
// The frame around the designed client area of 4905 x 3225 twips: borders, title and menu bar.
constexpr int designedFrameWidth = outerWidth - 4905;
constexpr int designedFrameHeight = outerHeight - 3225;

// A menu in the menu bar or a submenu: the menu and the item that opens it share the name.
template <typename Parent>
QMenu* addMenu(Parent* parent, const char* name, const QString& caption) {
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* addItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void addSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

// The Reference submenu is alike in the menu bar and in the tray's pop-up menu but for its names.
struct ReferenceMenuNames {
    const char* spotting;
    const char* tropical;
    const char* models;
    const char* ngmMos;
    const char* etaFous;
};

void addReferenceItems(QMenu* menu, const ReferenceMenuNames& names,
                       reference::ReferenceWindows* windows) {
    QObject::connect(addItem(menu, names.spotting, MainForm::tr("&Spotting")), &QAction::triggered,
                     windows, &reference::ReferenceWindows::openSpotting);
    QObject::connect(addItem(menu, names.tropical, MainForm::tr("&Tropical")), &QAction::triggered,
                     windows, &reference::ReferenceWindows::openTropRef);
    QMenu* models = addMenu(menu, names.models, MainForm::tr("&Forecast Models"));
    QObject::connect(addItem(models, names.ngmMos, MainForm::tr("NGM MOS")), &QAction::triggered,
                     windows, &reference::ReferenceWindows::openNgmMos);
    QObject::connect(addItem(models, names.etaFous, MainForm::tr("ETA/NGM FOUS")),
                     &QAction::triggered, windows, &reference::ReferenceWindows::openEtaFous);
}

// The control of `page` that last had the focus, or else its first control in the tab order.
QWidget* pageFocus(QWidget* page) {
    if (QWidget* last = page->focusWidget())
        return last;
    for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(page))
            return w;
    return nullptr;
}

} // namespace

MainForm::MainForm(MainFormContext context, QWidget* parent)
    : QMainWindow(parent), m_context(std::move(context)),
      m_clock([this] { return new timetools::UTCClock(m_context.settings); }), m_decoder([this] {
          auto* window = new observationwindow::DecodeObservation(windowIcon());
          connect(window, &observationwindow::DecodeObservation::humidityRequested, this,
                  &MainForm::calculateHumidity);
          return window;
      }),
      m_sounding([this] { return makeSoundingWindow(); }) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Nimbrel"));
    desktop::followNormalFrame(this);
    m_references = new reference::ReferenceWindows(m_context.messages, this);
    buildMenus();
    m_tray = new MainWindowTray(this, m_popup, m_context.settings, m_context.notificationArea);
    buildClientArea();
    widgets::letEnterPressButtons(this, [this] { return m_defaultButton; });
    widgets::addPageKeys(this, m_tabs);
    load();
}

MainForm::~MainForm() {
    delete m_clock.get();
    delete m_decoder.get();
    delete m_sounding.get();
}

observationwindow::DecodeObservation* MainForm::openDecoder() {
    return m_decoder.open();
}

void MainForm::calculateHumidity(double temperatureC, double dewpointC) {
    m_humidity->calculateInCelsius(temperatureC, dewpointC);
    showPage(5);
    m_tray->bringForward();
}

timetools::UTCClock* MainForm::utcClock() {
    return m_clock.ensure();
}

void MainForm::buildClientArea() {
    m_client = new QWidget(this);
    setCentralWidget(m_client);
    m_line2 = new widgets::LineControl(QStringLiteral("Line2"), widgets::LineControl::Shadow, 0,
                                       5340, 7, m_client);
    m_line3 = new widgets::LineControl(QStringLiteral("Line3"), widgets::LineControl::Highlight, 0,
                                       5340, 9, m_client);

    m_tabs = new widgets::TabStrip(m_client);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->setAccessibleName(tr("Pages"));
    m_tabs->setFont(desktop::arialFont(9));
    desktop::placeTwips(m_tabs, 60, 120, 4815, 3075);
    for (const PageLayout& layout : pageLayouts)
        m_tabs->addTab(tr(layout.caption), tr(layout.toolTip));
    connect(m_tabs, &widgets::TabStrip::clicked, this, &MainForm::onTabsClicked);
    buildPages();
    makeRoomForTranslation();
}

// Pages whose translated texts need more room grow, and the tab strip and the window with them.
// The design's pages lie below the rows of its English captions; translated captions on the wider
// strip may wrap into more rows: the pages move down below them, and the strip and the window
// grow by as much.
void MainForm::makeRoomForTranslation() {
    if (widgets::inDesignedLanguage())
        return;
    for (QWidget* page : m_pages)
        m_textGrowth = m_textGrowth.expandedTo(widgets::makeRoomForText(page));
    widgets::TabStrip designed;
    designed.setFont(m_tabs->font());
    designed.setGeometry(m_tabs->geometry());
    for (const PageLayout& layout : pageLayouts)
        designed.addTab(QString::fromLatin1(layout.caption), {});
    const int designedBottom = movePagesBelow(designed);
    m_tabs->resize(m_tabs->size() + m_textGrowth);
    const int lower = std::max(0, movePagesBelow(*m_tabs) - designedBottom);
    m_textGrowth.rheight() += lower;
    m_tabs->resize(m_tabs->width(), m_tabs->height() + lower);
}

// Each page starts where its design says, or below the strip's tab headers if they reach lower.
// Returns the bottom of the lowest page.
int MainForm::movePagesBelow(const widgets::TabStrip& strip) {
    const int headersBottom = m_tabs->y() + strip.pageArea().top();
    int lowest = 0;
    for (int i = 0; i < pageCount; ++i) {
        QWidget* page = m_pages[i];
        page->move(page->x(),
                   std::max(geometry::twipsToPixels(pageLayouts[i].box.top), headersBottom));
        lowest = std::max(lowest, page->geometry().bottom());
    }
    return lowest;
}

void MainForm::buildPages() {
    desktop::MessageSink& messages = m_context.messages;
    m_conversions = new calculators::ConversionsPage(messages, m_client);
    m_windChill = new calculators::WindChillPage(messages, m_client);
    m_heatIndex = new calculators::HeatIndexPage(messages, m_client);
    m_time = new timetools::TimePage(messages, m_client);
    m_humidity = new calculators::HumidityPage(messages, m_client);
    m_moisture = new calculators::MoisturePage(messages, m_client);
    connect(m_moisture, &calculators::MoisturePage::humidityCalculated, m_heatIndex,
            &calculators::HeatIndexPage::setHumidity);
    connect(m_time, &timetools::TimePage::floatingClockText, this,
            [this](const QString& text) { utcClock()->setTime(text); });
    m_severe = new calculators::SeverePage(messages, m_client);
    m_pages = {m_conversions, m_windChill, m_heatIndex, m_time, m_humidity, m_moisture, m_severe};
    // The style's tab headers can need more room than the design left them: a page starts below
    // them.
    const int pageAreaTop = geometry::pixelsToTwips(m_tabs->y() + m_tabs->pageArea().top());
    for (int i = 0; i < pageCount; ++i) {
        const geometry::TwipsBox& box = pageLayouts[i].box;
        m_pages[i]->setObjectName(QStringLiteral("tabstrips(%1)").arg(i + 1));
        m_pages[i]->setAccessibleName(tr(pageLayouts[i].caption));
        desktop::placeTwips(m_pages[i], box.left, std::max(box.top, pageAreaTop), box.width,
                            box.height);
    }
}

void MainForm::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = addMenu(bar, "mnuFile", tr("&File"));
    connect(addItem(file, "mnuoptions", tr("&Options...")), &QAction::triggered, this,
            &MainForm::openOptions);
    addSeparator(file, "mnusep2");
    connect(addItem(file, "mnuExit", tr("E&xit")), &QAction::triggered, this,
            &MainForm::exitnimbrel);

    QMenu* view = addMenu(bar, "mnuView", tr("&View"));
    connect(addItem(view, "mnuUTC", tr("&Floating UTC Clock")), &QAction::triggered, this,
            [this] { m_clock.open(); });
    connect(addItem(view, "optCalc", tr("W&indows Calculator")), &QAction::triggered, this,
            [this] { startCalculator(m_context.settings, m_context.launch); });

    QMenu* reference = addMenu(bar, "mnuref", tr("&Reference"));
    addReferenceItems(reference,
                      {"mnuSpotting", "mnuTrop", "mnuFcst", "mnuNGMMOS", "mnuETANGMFOUS"},
                      m_references);
    addSeparator(reference, "mnusepdecode");
    connect(addItem(reference, "mnuDecode", tr("&Decode Observation or Forecast...")),
            &QAction::triggered, this, &MainForm::openDecoder);
    connect(addItem(reference, "mnuSounding", tr("&Analyse Sounding...")), &QAction::triggered,
            this, [this] { m_sounding.open(); });

    QMenu* help = addMenu(bar, "mnuHelp", tr("&Help"));
    connect(addItem(help, "About", tr("&About Nimbrel...")), &QAction::triggered, this,
            &MainForm::openAbout);
    buildPopupMenu();
}

// The tray's pop-up menu: never in the menu bar.
void MainForm::buildPopupMenu() {
    m_popup = new QMenu(tr("PopUp"), this);
    m_popup->setObjectName(QStringLiteral("mnuPopup"));
    connect(addItem(m_popup, "mnuShow", tr("&Show UTC Clock")), &QAction::triggered, this,
            [this] { m_clock.open(); });
    addReferenceItems(addMenu(m_popup, "mnuPopRef", tr("&Reference")),
                      {"mnuPopSpot", "mnupoptrop", "mnupopfcst", "mnupopMOS", "mnupopfous"},
                      m_references);
    addSeparator(m_popup, "mnusepyd");
    QAction* maximize = addItem(m_popup, "mnuMaximize", tr("M&aximize"));
    m_popup->setDefaultAction(maximize);
    connect(maximize, &QAction::triggered, this, [this] { m_tray->restore(); });
    addSeparator(m_popup, "mnusep1");
    connect(addItem(m_popup, "mnuPopExit", tr("E&xit")), &QAction::triggered, this,
            [this] { m_context.endProcess(); });
}

void MainForm::load() {
    const StartUpPreferences preferences = readStartUpPreferences(m_context.settings);
    m_heatIndex->fahrenheitOptionClicked();
    m_windChill->fOptionClicked();
    m_humidity->optF1Clicked();
    m_moisture->optF2Clicked();
    m_conversions->selectUnit(QStringLiteral("Fahrenheit"));
    move(geometry::twipsToPixels(designedLeft), geometry::twipsToPixels(designedTop));
    if (preferences.openClock)
        m_clock.open();
    desktop::moveToStoredPosition(this, preferences.window);
    setOuterSize(outerWidth, outerHeight);
    desktop::keepTitleBarReachable(this);
    // Set after the size: resizing a hidden window that is to start minimised shows it normal.
    if (preferences.startMinimized && !m_context.openNormal)
        setWindowState(*preferences.startMinimized ? Qt::WindowMinimized : Qt::WindowNoState);
    showPage(1);
    // A user who types at once types into the front page's box, not into the tab strip.
    tabstrips(1)->findChild<QLineEdit*>(QStringLiteral("txtInput"))->setFocus();
    if (preferences.window.alwaysOnTop)
        desktop::setAlwaysOnTop(this, true);
}

// The window manager's frame is known only once the window is on screen; until then the frame of
// the design stands in for it. Qt counts the menu bar as part of the window, not of the frame.
void MainForm::setOuterSize(int widthTwips, int heightTwips) {
    QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isNull())
        frame =
            QSize(geometry::twipsToPixels(designedFrameWidth),
                  geometry::twipsToPixels(designedFrameHeight) - menuBar()->sizeHint().height());
    resize(geometry::twipsToPixels(widthTwips) - frame.width() + m_textGrowth.width(),
           geometry::twipsToPixels(heightTwips) - frame.height() + m_textGrowth.height());
}

// As in any tabbed window, a focus that was in the page going away moves into the new page: to
// the control that last had it there, or else to its first control. Hiding the old page would
// otherwise hand the focus to the tab strip, and typing would go nowhere.
void MainForm::showPage(int index) {
    QWidget* page = tabstrips(index);
    QWidget* focus = focusWidget();
    const bool focusInAnotherPage =
        focus && !page->isAncestorOf(focus) &&
        std::any_of(m_pages.begin(), m_pages.end(),
                    [focus](const QWidget* other) { return other->isAncestorOf(focus); });
    m_tabs->setSelectedIndex(index);
    page->setVisible(true);
    if (focusInAnotherPage)
        if (QWidget* control = pageFocus(page))
            control->setFocus();
    for (int i = 1; i <= pageCount; ++i)
        tabstrips(i)->setVisible(i == index);
    page->raise();
    setDefaultButton(tabstrips(index)->findChild<QPushButton*>(
        QString::fromLatin1(pageLayouts[index - 1].defaultButton)));
}

void MainForm::onTabsClicked() {
    showPage(m_tabs->selectedIndex());
}

void MainForm::setDefaultButton(QPushButton* button) {
    if (m_defaultButton)
        m_defaultButton->setDefault(false);
    m_defaultButton = button;
    if (m_defaultButton)
        m_defaultButton->setDefault(true);
}

void MainForm::exitnimbrel() {
    if (m_exiting)
        return;
    m_exiting = true;
    desktop::storeNormalPosition(m_context.settings, settings::mainWindowKeys, this);
    close();
    m_context.endProcess();
}

// No close request is refused: each runs the exit routine, which itself closes the window.
void MainForm::closeEvent(QCloseEvent* event) {
    event->accept();
    exitnimbrel();
}

void MainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    onResize();
}

void MainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    onResize();
    if (!isMinimized())
        desktop::bringBackMinimisedModal();
}

void MainForm::onResize() {
    m_tray->minimizeCheck();
    const int width = geometry::pixelsToTwips(frameGeometry().width());
    m_line2->setX2(width);
    m_line3->setX2(width);
}

// The analysis window hands an index to the Severe page, which takes it as a user would.
soundingwindow::SoundingWindow* MainForm::makeSoundingWindow() {
    auto* window = new soundingwindow::SoundingWindow(m_context.messages, applicationIcon());
    connect(window, &soundingwindow::SoundingWindow::sendToSevere, this,
            [this](calculators::SevereIndex index, double value) {
                desktop::bringForward(this);
                showPage(severePage);
                m_severe->enterValue(index, value);
            });
    return window;
}

void MainForm::openOptions() {
    Options options({m_context.settings, this, [this] { return utcClock(); }}, this);
    options.exec();
}

// The About window deletes itself when it closes.
void MainForm::openAbout() {
    (new AboutBox(this))->exec();
}

} // namespace nimbrel::app
