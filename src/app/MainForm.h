// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/TrayIcon.h"
#include "desktop/WindowSlot.h"
#include "system/ProcessLauncher.h"

#include <QMainWindow>
#include <array>
#include <functional>

class QAction;
class QMenu;
class QPushButton;

namespace nimbrel::calculators {
class ConversionsPage;
class HeatIndexPage;
class HumidityPage;
class MoisturePage;
class SeverePage;
class WindChillPage;
} // namespace nimbrel::calculators

namespace nimbrel::desktop {
class MessageSink;
} // namespace nimbrel::desktop

namespace nimbrel::observationwindow {
class DecodeObservation;
} // namespace nimbrel::observationwindow

namespace nimbrel::reference {
class ReferenceWindows;
} // namespace nimbrel::reference

namespace nimbrel::settings {
class SettingsStore;
} // namespace nimbrel::settings

namespace nimbrel::soundingwindow {
class SoundingWindow;
} // namespace nimbrel::soundingwindow

namespace nimbrel::timetools {
class TimePage;
class UTCClock;
} // namespace nimbrel::timetools

namespace nimbrel::widgets {
class LineControl;
class TabStrip;
} // namespace nimbrel::widgets

namespace nimbrel::app {

class MainWindowTray;

// What the main window needs from the program around it.
struct MainFormContext {
    desktop::MessageSink& messages;
    settings::SettingsStore& settings;
    // Ends the process at once; the other windows go with it without their own closing.
    std::function<void()> endProcess;
    // Starts the calculator and any other outside program.
    system::Launcher launch = system::startDetached;
    // Whether the desktop has a notification area to minimise into.
    std::function<bool()> notificationArea = desktop::TrayIcon::available;
    // A later start asked for the window before it loaded: it opens normal whatever the
    // start-minimised preference says.
    bool openNormal = false;
};

// The main window: seven pages under a tab strip, the menus and the one way out, exitnimbrel.
// Constructing it runs its load.
class MainForm : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int pageCount = 7;

    explicit MainForm(MainFormContext context, QWidget* parent = nullptr);
    // The floating clock goes with the main window, without its own closing.
    ~MainForm() override;

    // Stores the position, closes the window and ends the process; runs at most once.
    void exitnimbrel();

    // Brings page `index` (1-based) to the front and makes its button the default.
    void showPage(int index);

    QWidget* tabstrips(int index) const { return m_pages.at(index - 1); }
    widgets::TabStrip* tabs() const { return m_tabs; }
    QPushButton* defaultButton() const { return m_defaultButton; }
    QMenu* popupMenu() const { return m_popup; }
    MainWindowTray* tray() const { return m_tray; }
    // The floating clock, created hidden when it does not exist.
    timetools::UTCClock* utcClock();
    // The window that decodes reports, created and brought forward.
    observationwindow::DecodeObservation* openDecoder();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildClientArea();
    void buildPages();
    void makeRoomForTranslation();
    int movePagesBelow(const widgets::TabStrip& strip);
    void buildMenus();
    void buildPopupMenu();
    void load();
    void setOuterSize(int widthTwips, int heightTwips);
    void onTabsClicked();
    void onResize();
    void openOptions();
    void openAbout();
    void setDefaultButton(QPushButton* button);
    void calculateHumidity(double temperatureC, double dewpointC);
    soundingwindow::SoundingWindow* makeSoundingWindow();

    MainFormContext m_context;
    QWidget* m_client = nullptr;
    QSize m_textGrowth{0, 0}; // how much a translation's longer texts widened the pages
    widgets::TabStrip* m_tabs = nullptr;
    widgets::LineControl* m_line2 = nullptr;
    widgets::LineControl* m_line3 = nullptr;
    std::array<QWidget*, pageCount> m_pages{};
    calculators::ConversionsPage* m_conversions = nullptr;
    calculators::WindChillPage* m_windChill = nullptr;
    calculators::HeatIndexPage* m_heatIndex = nullptr;
    calculators::HumidityPage* m_humidity = nullptr;
    calculators::MoisturePage* m_moisture = nullptr;
    timetools::TimePage* m_time = nullptr;
    desktop::WindowSlot<timetools::UTCClock> m_clock;
    desktop::WindowSlot<observationwindow::DecodeObservation> m_decoder;
    desktop::WindowSlot<soundingwindow::SoundingWindow> m_sounding;
    calculators::SeverePage* m_severe = nullptr;
    QPushButton* m_defaultButton = nullptr;
    QMenu* m_popup = nullptr;
    MainWindowTray* m_tray = nullptr;
    reference::ReferenceWindows* m_references = nullptr;
    bool m_exiting = false;
};

} // namespace nimbrel::app
