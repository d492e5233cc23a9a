#pragma once

#include "ui/controls/sheetpage.h"
#include "ui/controls/richtextview.h"
#include "core/chapter/biblemodulereader.h"
#include "core/chapter/chaptertext.h"

class ReadingSession;

// The page of one translation: shows the chapter of the current reference
// whenever it comes to the front or its sheet asks, runs the searches on its
// module, and turns mouse actions in its text into actions: a click makes
// the clicked verse the active one, a right click offers "Copy", a double
// click looks the word up.
class BiblePage : public SheetPage {
    Q_OBJECT

public:
    BiblePage(ReadingSession& session, QWidget* parent);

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
    // The word at a point of the control, as the look-up takes it.
    [[nodiscard]] QString WordAt(const QPoint& position) const;
    // What "Copy" does: the control's selection, in its own formats.
    void CopySelection();

    [[nodiscard]] RichTextView* TextView() const { return m_textView; }
    // The chapter shown, with its marks.
    [[nodiscard]] const ChapterText& Chapter() const { return m_chapter; }
    // The translation's module; nullptr when it did not open.
    [[nodiscard]] const std::shared_ptr<const BibleModule>& Module() const { return m_reader.Module(); }

protected:
    void CreateContent() override;
    void ComeToFront() override;

private:
    void OnMouseMessage(RichTextView::MouseMessage message, const QPoint& position);
    void ShowCopyMenu();
    // Recolours the verse's label, if it has one, in the chapter and on screen.
    void RecolourLabel(const ChapterVerse& verse, ColourValue colour);

    ReadingSession& m_session;
    RichTextView* m_textView = nullptr;
    ChapterText m_chapter;
    BibleModuleReader m_reader;
};
