// SPDX-License-Identifier: MIT
#include "app/Options.h"

#include "desktop/WindowPlacement.h"
#include "settings/SettingsStore.h"
#include "settings/WindowPreferences.h"
#include "system/ProcessLauncher.h"
#include "widgets/Controls.h"
#include "widgets/RoomForText.h"
#include "widgets/TabStripAccessible.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace nimbrel::app {
namespace {

constexpr geometry::TwipsBox clientArea{2595, 1560, 5895, 3675};

QString checkText(const QCheckBox* box) {
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

// The frames are laid out from the tab control's top left, their pages start below the headers.
QGroupBox* makeTabFrame(QWidget* page, const QString& name, const QString& caption,
                        geometry::TwipsBox box, int pageTopTwips) {
    auto* frame = new QGroupBox(caption, page);
    frame->setObjectName(name);
    frame->setFont(desktop::arialFont(9.75, desktop::Bold));
    desktop::placeTwips(frame, box.left, box.top - pageTopTwips, box.width, box.height);
    return frame;
}

// The layout puts a frame's caption on its top line, this style puts it above the line: the
// contents move down by half a caption's height, and the frame grows to keep them.
void clearCaption(QGroupBox* frame) {
    const int shift = frame->fontMetrics().height() / 2;
    for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->move(child->x(), child->y() + shift);
    frame->resize(frame->width(), frame->height() + shift);
}

QPushButton* makeDialogButton(QWidget* parent, const QString& name, const QString& caption,
                              geometry::TwipsBox box) {
    QPushButton* button = widgets::makeButton(parent, name, caption, box);
    // Enter presses no button of this dialog, not even one that has the focus.
    button->setAutoDefault(false);
    return button;
}

} // namespace

Options::Options(OptionsContext context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_context(std::move(context)) {
    setObjectName(QStringLiteral("Options"));
    setWindowTitle(tr("Nimbrel Options"));
    setGeometry(
        geometry::twipsRect(clientArea.left, clientArea.top, clientArea.width, clientArea.height));
    setFixedSize(size());
    desktop::keepTitleBarReachable(this);
    // Modal to the main window alone: the tray icon, and the windows its menu opens, stay usable.
    setWindowModality(Qt::WindowModal);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setAccessibleName(tr("Option pages"));
    widgets::installTabStripAccessibility();
    m_tabs->tabBar()->setAccessibleName(tr("Option pages"));
    m_tabs->tabBar()->setFont(desktop::arialFont(9.75));
    desktop::placeTwips(m_tabs, 60, 60, 5775, 3135);
    // Every header is in place before the pages are filled, whose frames go below the headers.
    QWidget* windowSettings = addPage(tr("Window Settings"));
    QWidget* fileSettings = addPage(tr("File Settings"));
    QWidget* floatingTools = addPage(tr("Floating Tools"));
    buildWindowSettings(windowSettings);
    buildFileSettings(fileSettings);
    buildFloatingTools(floatingTools);

    connect(makeDialogButton(this, QStringLiteral("Command1"), tr("Save Settings"),
                             {3540, 3300, 1335, 315}),
            &QPushButton::clicked, this, &Options::save);
    connect(
        makeDialogButton(this, QStringLiteral("Command2"), tr("Cancel"), {4920, 3300, 915, 315}),
        &QPushButton::clicked, this, &Options::cancel);
    if (!m_context.alwaysOnTopAvailable)
        showTopmostUnavailable();
    widgets::makeRoomForText(this);
    load();
}

// A keyboard user cannot reach a disabled box's tool tip: its description says the same.
void Options::showTopmostUnavailable() {
    const QString why = tr("Not available on this desktop: Wayland lets no program keep its "
                           "windows above the others. The stored choice is kept.");
    for (QCheckBox* box : {m_alwaystop, m_utcalwaystop}) {
        box->setEnabled(false);
        box->setToolTip(why);
        box->setAccessibleDescription(why);
    }
}

QWidget* Options::addPage(const QString& caption) {
    auto* page = new QWidget;
    m_tabs->addTab(page, caption);
    return page;
}

int Options::pageTop() const {
    return geometry::pixelsToTwips(m_tabs->tabBar()->sizeHint().height());
}

void Options::buildWindowSettings(QWidget* page) {
    QGroupBox* frame = makeTabFrame(page, QStringLiteral("Frame1"), tr("Startup Preferences"),
                                    {120, 420, 2595, 1095}, pageTop());
    const QFont font = desktop::arialFont(9);
    m_alwaystop = widgets::makeCheckBox(frame, QStringLiteral("alwaystop"), tr("Always on top"),
                                        font, {180, 300, 1635, 195});
    m_alwaystop->setToolTip(
        tr("Adjusts whether or not Nimbrel is on \"top\" of all other running applications."));
    m_startmin = widgets::makeCheckBox(frame, QStringLiteral("startmin"), tr("Startup Minimized"),
                                       font, {180, 540, 1935, 195});
    m_mintray = widgets::makeCheckBox(frame, QStringLiteral("mintray"), tr("Minimize to Tray"),
                                      font, {180, 780, 1935, 195});
    clearCaption(frame);
}

void Options::buildFileSettings(QWidget* page) {
    QGroupBox* frame = makeTabFrame(page, QStringLiteral("Frame4"), tr("Calculator"),
                                    {120, 480, 5415, 1155}, pageTop());
    widgets::makeLabel(frame, QStringLiteral("Label1"),
                       tr("Specify the Exact Location (Including Filename) of the Calculator "
                          "you wish to use.."),
                       desktop::arialFont(8.25), {120, 240, 5175, 375})
        ->setWordWrap(true);
    QLabel* location = widgets::makeLabel(frame, QStringLiteral("Label2"), tr("Location:"),
                                          desktop::arialFont(9), {120, 720, 795, 255});
    m_wincalclocation = widgets::makeTextBox(frame, QStringLiteral("wincalclocation"),
                                             tr("Calculator location"), {960, 720, 3075, 285});
    m_wincalclocation->setFont(desktop::arialFont(9));
    location->setBuddy(m_wincalclocation);
    QPushButton* browse = makeDialogButton(frame, QStringLiteral("Command4"), tr("Browse..."),
                                           {4140, 780, 1095, 255});
    browse->setToolTip(tr("Browse for a Folder..."));
    connect(browse, &QPushButton::clicked, this, &Options::browse);
    clearCaption(frame);
}

void Options::buildFloatingTools(QWidget* page) {
    QGroupBox* frame = makeTabFrame(page, QStringLiteral("Frame2"), tr("UTC Clock"),
                                    {120, 480, 3195, 855}, pageTop());
    const QFont font = desktop::arialFont(9);
    m_alwaysutc = widgets::makeCheckBox(frame, QStringLiteral("alwaysutc"),
                                        tr("Load Clock at Startup"), font, {180, 240, 2775, 315});
    m_utcalwaystop =
        widgets::makeCheckBox(frame, QStringLiteral("utcalwaystop"), tr("Make Clock Always on Top"),
                              font, {180, 480, 2655, 315});
    clearCaption(frame);
}

// A window stored as always on top is an ordinary window while the dialog is open.
void Options::load() {
    const QString calculator = read("wincalcloc");
    const std::optional<bool> mainOnTop = settings::storedFlag(read("alwaysontop"));
    const std::optional<bool> clockOnTop = settings::storedFlag(read("utcalwaysontop"));
    const std::optional<bool> startMinimized = settings::storedFlag(read("startminimized"));
    m_mintray->setChecked(settings::storedChecked(read("MinimizeTray", QStringLiteral("0"))));
    m_alwaysutc->setChecked(settings::storedChecked(read("AlwaysUTC", QStringLiteral("0"))));
    m_startmin->setChecked(startMinimized == true);
    m_utcalwaystop->setChecked(clockOnTop == true);
    if (clockOnTop == true)
        setTopmost(m_context.clockWindow(), false);
    m_alwaystop->setChecked(mainOnTop == true);
    if (mainOnTop == true)
        setTopmost(m_context.mainWindow, false);
    m_wincalclocation->setText(calculator);
}

// The preferences are saved together: all of them, or none when the file cannot take them.
void Options::save() {
    QList<settings::SettingText> texts = {{QStringLiteral("wincalcloc"), m_wincalclocation->text()},
                                          {QStringLiteral("MinimizeTray"), checkText(m_mintray)},
                                          {QStringLiteral("AlwaysUTC"), checkText(m_alwaysutc)}};
    // Where no window can be kept on top, the stored choices stay as they were.
    if (m_context.alwaysOnTopAvailable)
        texts << settings::SettingText{QStringLiteral("utcalwaysontop"),
                                       settings::flagText(m_utcalwaystop->isChecked())}
              << settings::SettingText{QStringLiteral("alwaysontop"),
                                       settings::flagText(m_alwaystop->isChecked())};
    texts << settings::SettingText{QStringLiteral("startminimized"),
                                   settings::flagText(m_startmin->isChecked())};
    settings::writeOptions(m_context.settings, texts);
    setTopmost(m_context.clockWindow(), m_utcalwaystop->isChecked());
    setTopmost(m_context.mainWindow, m_alwaystop->isChecked());
    accept();
}

void Options::setTopmost(QWidget* window, bool onTop) {
    if (m_context.alwaysOnTopAvailable)
        desktop::setAlwaysOnTop(window, onTop);
}

// The clock is not put back on top here: it stays an ordinary window until it is made anew.
void Options::cancel() {
    if (settings::storedFlag(read("alwaysontop")) == true)
        setTopmost(m_context.mainWindow, true);
    reject();
}

// The browser yields a folder; the user types the program's file name after it, as the label
// above asks. Cancelling empties the location.
void Options::browse() {
    m_wincalclocation->setText(
        m_context.pickFolder(this, tr("Select the Location of CALC.EXE ..."),
                             system::commandFolder(m_wincalclocation->text())));
}

// Esc closes a dialog unless told otherwise; here it does nothing.
void Options::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(event);
}

QString Options::read(const char* key, const QString& defaultValue) const {
    return settings::readOption(m_context.settings, QString::fromLatin1(key), defaultValue);
}

} // namespace nimbrel::app
