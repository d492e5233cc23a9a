#pragma once

#include "core/chapter/printedchapters.h"

#include <QObject>

#include <optional>

class BiblePage;
class MainWindow;
class QMenu;
class Settings;

// The commands that take a passage out of the reader: Copy Verse, Copy
// Chapter and Copy Options... in the Edit menu, Print... and Export as PDF...
// in the File menu. Each acts on the translation page in front.
class PassageCommands : public QObject {
    Q_OBJECT

public:
    // The settings keep the copy options.
    PassageCommands(MainWindow& window, Settings& settings);

    void AddToFileMenu(QMenu* file);
    void AddToEditMenu(QMenu* edit);

    void CopyVerse();
    void CopyChapter();
    void ChooseCopyOptions();
    void Print();
    void ExportAsPdf();

private:
    // The translation page in front; nullptr while there is none.
    [[nodiscard]] BiblePage* PageInFront() const;
    // The chapters the person chooses in a dialog titled `title`, starting
    // from the one shown, read from the page in front; nothing when there is
    // no page, the dialog is cancelled or the module fails (reported).
    [[nodiscard]] std::optional<PrintedChapters> ChaptersToPrint(const QString& title);

    MainWindow& m_window;
    Settings& m_settings;
};
