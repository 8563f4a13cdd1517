// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/ProgramPicker.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QTabWidget;

namespace nimbrel {

class SettingsStore;

// What the Options dialog works on besides its own controls.
struct OptionsContext {
    SettingsStore& settings;
    QWidget* mainWindow;
    // The floating clock's window, created hidden when it does not exist yet.
    std::function<QWidget*()> clockWindow;
    ProgramPicker pickProgram = nimbrel::pickProgram;
};

// Edits every stored preference. Opening it takes the main window and the clock out of the
// always-on-top band while it is open; Save writes everything and puts them back as chosen,
// Cancel puts back the main window only, and the close box neither.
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

    OptionsContext m_context;
    QTabWidget* m_tabs = nullptr;
    QCheckBox* m_alwaystop = nullptr;
    QCheckBox* m_startmin = nullptr;
    QCheckBox* m_mintray = nullptr;
    QCheckBox* m_alwaysutc = nullptr;
    QCheckBox* m_utcalwaystop = nullptr;
    QLineEdit* m_wincalclocation = nullptr;
};

} // namespace nimbrel
