#pragma once

#include "core/chapter/printedchapters.h"

#include <QObject>

#include <functional>
#include <optional>

class BiblePage;
class QMenu;
class QWidget;
class ReadingSession;
class Settings;

// The commands that take a passage out of the reader: Copy Verse, Copy
// Chapter and Copy Options... in the Edit menu, Print... and Export as PDF...
// in the File menu. Each acts on the translation page in front.
class PassageCommands : public QObject {
    Q_OBJECT

public:
    // The translation page in front, or nullptr while there is none; asked
    // at each command, since the pages are made after the menus.
    using PageInFront = std::function<BiblePage*()>;

    // The settings keep the copy options; the dialogs open over
    // `dialogParent`, which also owns the commands.
    PassageCommands(ReadingSession& session, Settings& settings, PageInFront pageInFront,
                    QWidget& dialogParent);

    void AddToFileMenu(QMenu* file);
    void AddToEditMenu(QMenu* edit);

    void CopyVerse();
    void CopyChapter();
    void ChooseCopyOptions();
    void Print();
    void ExportAsPdf();

private:
    // The chapters the person chooses in a dialog titled `title`, starting
    // from the one shown, read from the page in front; nothing when there is
    // no page, the dialog is cancelled or the module fails (reported).
    [[nodiscard]] std::optional<PrintedChapters> ChaptersToPrint(const QString& title);

    ReadingSession& m_session;
    Settings& m_settings;
    PageInFront m_pageInFront;
    QWidget& m_dialogParent;
};
