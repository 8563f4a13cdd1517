// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/Topmost.h"
#include "widgets/FolderPicker.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QTabWidget;

namespace nimbrel::settings {
class SettingsStore;
} // namespace nimbrel::settings

namespace nimbrel::app {

// What the Options dialog works on besides its own controls.
struct OptionsContext {
    settings::SettingsStore& settings;
    QWidget* mainWindow;
    // The floating clock's window, created hidden when it does not exist yet.
    std::function<QWidget*()> clockWindow;
    widgets::FolderPicker pickFolder = nimbrel::widgets::pickFolder;
    // Where the platform keeps no window on top, both choices are shown as unavailable.
    bool alwaysOnTopAvailable = nimbrel::desktop::alwaysOnTopAvailable();
};

// Edits every stored preference. Opening it takes the main window and the clock out of the
// always-on-top band while it is open; Save writes everything and puts them back as chosen,
// Cancel puts back the main window only, and the close box neither. Where no window can be kept
// on top, the two choices show what is stored, cannot be changed, and are saved as they were.
class Options : public QDialog {
    Q_OBJECT

public:
    explicit Options(OptionsContext context, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildWindowSettings(QWidget* page);
    void buildFileSettings(QWidget* page);
    void buildFloatingTools(QWidget* page);
    QWidget* addPage(const QString& caption);
    int pageTop() const;
    void load();
    void save();
    void cancel();
    void browse();
    QString read(const char* key, const QString& defaultValue = {}) const;
    void setTopmost(QWidget* window, bool onTop);
    void showTopmostUnavailable();

    OptionsContext m_context;
    QTabWidget* m_tabs = nullptr;
    QCheckBox* m_alwaystop = nullptr;
    QCheckBox* m_startmin = nullptr;
    QCheckBox* m_mintray = nullptr;
    QCheckBox* m_alwaysutc = nullptr;
    QCheckBox* m_utcalwaystop = nullptr;
    QLineEdit* m_wincalclocation = nullptr;
};

} // namespace nimbrel::app
