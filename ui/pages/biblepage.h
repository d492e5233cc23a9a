#pragma once

#include "ui/controls/sheetpage.h"
#include "ui/controls/richtextview.h"
#include "core/chapter/chaptertext.h"
#include "core/chapter/passagereference.h"

#include <QList>

#include <memory>

class QAction;
class QMenu;
class ReadingSession;
struct OpenTranslation;
class Settings;

// The page of one of the session's translations: while it is the translation
// in front, it shows the chapter of the current reference whenever the
// session asks and moves the active verse's label with the current verse; it
// shows the chapter when it comes to the front. It turns mouse actions in its
// text into actions: a click makes the clicked verse the active one, a right
// click offers "Copy" and the window's chapter commands, a double click looks
// the word up.
class BiblePage : public SheetPage {
    Q_OBJECT

public:
    // `translation`: the index of its translation in the session's texts;
    // the settings give the copy options.
    BiblePage(ReadingSession& session, Settings& settings, qsizetype translation,
              QWidget* parent);

    void ShowChapter();

    void OnVerseClick(const QPoint& position);
    void OnWordDoubleClick(const QPoint& position);
    // What "Copy" and Ctrl+C do: the whole verses the selection touches, as
    // CopyToClipboard copies them; nothing without a selection.
    void CopySelection();

    // The window's commands on the chapter (its own actions, shown with
    // their keys), offered by the right-click menu after Copy.
    void SetChapterCommands(QList<QAction*> commands) { m_chapterCommands = std::move(commands); }
    // The right-click menu: "Copy", then the chapter commands.
    [[nodiscard]] std::unique_ptr<QMenu> MakeChapterMenu();

    [[nodiscard]] RichTextView* TextView() const { return m_textView; }
    // The chapter shown, with its marks.
    [[nodiscard]] const ChapterText& Chapter() const { return m_chapter; }
    [[nodiscard]] const OpenTranslation& Translation() const;

protected:
    void CreateContent() override;
    void ComeToFront() override;

private:
    void OnMouseAction(RichTextView::MouseAction action, const QPoint& position);
    void ShowChapterMenu();
    [[nodiscard]] bool IsInFront() const;
    // Reads the current chapter and shows it with the session's marks, the
    // caret at the active verse; false when the module failed (reported).
    [[nodiscard]] bool ShowMarkedChapter();
    // The session's current verse moved within the chapter: the active
    // label colour moves from the verse that had it, as after a click.
    void MoveActiveLabel();
    // Recolours the verse's label, if it has one, in the chapter and on screen.
    void RecolourLabel(const ChapterVerse& verse, ColourValue colour);

    ReadingSession& m_session;
    Settings& m_settings;
    qsizetype m_translation = 0;
    RichTextView* m_textView = nullptr;
    ChapterText m_chapter;
    quint32 m_labelledVerse = 0; // the verse whose label has the active colour
    QList<QAction*> m_chapterCommands;
};
