// SPDX-License-Identifier: MIT
#pragma once

#include "calculators/Severe.h"
#include "sounding/SevereParameters.h"
#include "sounding/Sounding.h"
#include "sounding/SoundingAnalysis.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QComboBox;
class QIcon;
class QLabel;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableWidget;

namespace nimbrel::desktop {
class MessageSink;
} // namespace nimbrel::desktop

namespace nimbrel::soundingwindow {

class Hodograph;
class SeverePanel;
class SkewT;
class SoundingFetch;

// What the window asks of the desktop: the file a user picks in the standard dialogs (or the
// tests' answers; an empty name when the user cancels), and where its SVG module is.
struct SoundingWindowServices {
    std::function<QString(QWidget* parent)> chooseSounding;
    std::function<QString(QWidget* parent)> choosePicture; // ends in .png or .svg
    QStringList svgModuleFolders;
};
SoundingWindowServices standardServices();

// Analyse Sounding: reads a sounding from a file or the clipboard, lists its indices with the
// Severe page's band for those the page names, draws its skew-T, and hands an index the Severe
// page names to that page.
class SoundingWindow : public QWidget {
    Q_OBJECT

public:
    SoundingWindow(desktop::MessageSink& messages, const QIcon& icon,
                   SoundingWindowServices services = standardServices());

    // Reads `read` into the window, or shows why it is no sounding and keeps what was shown.
    void showRead(const sounding::SoundingRead& read);

Q_SIGNALS:
    // The user sends an index's value to the Severe page.
    void sendToSevere(calculators::SevereIndex index, double value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildTables();
    void openFile();
    void paste();
    void fetchSounding();
    void analyse();
    void fillIndices();
    void showReadOut(const QString& text);
    void fitIndexColumns();
    void describeDiagram();
    void selectionChanged();
    void sendSelected();
    void savePicture();
    void complain(const QString& text);
    std::optional<double> selectedValue(std::optional<calculators::SevereIndex>& index) const;

    desktop::MessageSink& m_messages;
    SoundingWindowServices m_services;
    QComboBox* m_parcel = nullptr;
    QLabel* m_source = nullptr;
    QTabWidget* m_tables = nullptr;
    QTableWidget* m_indices = nullptr;
    SeverePanel* m_severePanel = nullptr;
    QTableWidget* m_levels = nullptr;
    QSplitter* m_splitter = nullptr;
    SkewT* m_skewT = nullptr;
    Hodograph* m_hodograph = nullptr;
    QLabel* m_readOut = nullptr;
    QLabel* m_notes = nullptr;
    QPushButton* m_send = nullptr;
    QPushButton* m_save = nullptr;
    SoundingFetch* m_fetch = nullptr;
    std::optional<sounding::Sounding> m_sounding;
    sounding::SoundingAnalysis m_analysis;
    sounding::SevereParameters m_severe;
};

} // namespace nimbrel::soundingwindow
