#pragma once

#include "core/chapter/printedchapters.h"

#include <QObject>

#include <functional>
#include <optional>

class QMenu;
class QWidget;
class ReadingSession;
class Settings;

// The commands that take a passage out of the reader: Copy Verse, Copy
// Chapter and Copy Options... in the Edit menu, Print... and Export as PDF...
// in the File menu. Each acts on the translations the reader sees: copies
// take the passage from each of them in turn, one after another; printed
// pages take the first.
class PassageCommands : public QObject {
    Q_OBJECT

public:
    // The translations the reader sees (indexes of the session's texts): the
    // one in front, or the columns side by side; none while there is none.
    // Asked at each command, since the pages are made after the menus.
    using TranslationsShown = std::function<QList<qsizetype>()>;

    // The settings keep the copy options; the dialogs open over
    // `dialogParent`, which also owns the commands.
    PassageCommands(ReadingSession& session, Settings& settings, TranslationsShown shown,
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
    // from the one shown, read from the first translation shown; nothing when
    // there is none, the dialog is cancelled or the module fails (reported).
    [[nodiscard]] std::optional<PrintedChapters> ChaptersToPrint(const QString& title);

    ReadingSession& m_session;
    Settings& m_settings;
    TranslationsShown m_shown;
    QWidget& m_dialogParent;
};
