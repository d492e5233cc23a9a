#pragma once

#include "ui/controls/sheetpage.h"
#include "ui/controls/richtextview.h"
#include "core/chapter/biblemodulereader.h"
#include "core/chapter/chaptertext.h"
#include "core/chapter/passagereference.h"

class ReadingSession;
class Settings;

// The page of one translation: shows the chapter of the current reference
// whenever it comes to the front or its sheet asks, runs the searches on its
// module, and turns mouse actions in its text into actions: a click makes
// the clicked verse the active one, a right click offers "Copy", a double
// click looks the word up.
class BiblePage : public SheetPage {
    Q_OBJECT

public:
    // The settings give the key to the page's module and the copy options.
    BiblePage(ReadingSession& session, Settings& settings, QWidget* parent);

    // Opens the translation's module for the page's lifetime; a failure is
    // reported, and every chapter display then reports it again.
    void OpenModule(const QString& modulePath);

    void ShowChapter();
    // Runs the session's search on this page's module.
    void RunSearch();

    void OnVerseClick(const QPoint& position);
    // The session's current verse moved within the chapter from `previous`:
    // the active verse's label colour moves with it, as after a click.
    void MoveActiveLabel(quint32 previous);
    void OnWordDoubleClick(const QPoint& position);
    // What "Copy" and Ctrl+C do: the whole verses the selection touches, as
    // CopyVerses copies them; nothing without a selection.
    void CopySelection();
    // Puts the verses on the clipboard as plain text and HTML, in the format
    // the settings keep (CopyPassage); a module error is reported.
    void CopyVerses(VerseSpan span);

    [[nodiscard]] RichTextView* TextView() const { return m_textView; }
    // The chapter shown, with its marks.
    [[nodiscard]] const ChapterText& Chapter() const { return m_chapter; }
    // The translation's module; nullptr when it did not open.
    [[nodiscard]] const std::shared_ptr<const BibleModule>& Module() const { return m_reader.Module(); }
    // The open module; throws the error that kept it from opening.
    [[nodiscard]] const BibleModule& OpenedModule() const { return m_reader.OpenedModule(); }
    // The translation's code, its module's name: "KJV".
    [[nodiscard]] const QString& ModuleCode() const { return m_moduleCode; }

protected:
    void CreateContent() override;
    void ComeToFront() override;

private:
    void OnMouseMessage(RichTextView::MouseMessage message, const QPoint& position);
    void ShowCopyMenu();
    // Recolours the verse's label, if it has one, in the chapter and on screen.
    void RecolourLabel(const ChapterVerse& verse, ColourValue colour);

    ReadingSession& m_session;
    Settings& m_settings;
    RichTextView* m_textView = nullptr;
    ChapterText m_chapter;
    BibleModuleReader m_reader;
    QString m_moduleCode;
};
