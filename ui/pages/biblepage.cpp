/*
 * Shows one translation's chapter and passes the reader's clicks on to the session.
 * ShowMarkedChapter reads the chapter, applies the marks, gives it to the view and notes the
 * labelled verse; from then on MoveActiveLabel recolours single labels instead of reading again.
 * m_chapter is also the map from text positions to verses for clicks and copying, so it must match
 * what the view shows. The session's signals arrive through FollowSessionChapters, and ShowChapter
 * also runs when the page comes to the front.
 */
#include "ui/pages/biblepage.h"

#include "core/chapter/passagecopy.h"
#include "core/errors/errorreport.h"
#include "core/errors/handlerguard.h"
#include "core/chapter/versemarks.h"
#include "core/scripture/canon.h"
#include "core/session/readingsession.h"
#include "ui/pages/chapterfollowing.h"
#include "ui/pages/passageclipboard.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMimeData>
#include <QMenu>
#include <QVBoxLayout>

BiblePage::BiblePage(ReadingSession& session, Settings& settings, qsizetype translation,
                     QWidget* parent)
    : SheetPage(parent), m_session(session), m_settings(settings), m_translation(translation),
      m_textView(new RichTextView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 0, 0);
    layout->addWidget(m_textView);
    connect(m_textView, &RichTextView::mouseAction, this, &BiblePage::OnMouseAction);
    // Only the page in front follows the session; every page takes the new
    // background.
    FollowSessionChapters(*this, m_session, *m_textView,
                          {[this] { return IsInFront(); }, [this] { ShowChapter(); },
                           [this] { MoveActiveLabel(); }, [this] { (void)ShowMarkedChapter(); }});
}

const OpenTranslation& BiblePage::Translation() const
{
    // The page keeps an index, not a reference, so the session's list must keep its order for as
    // long as the page lives.
    return m_session.Texts().Translations().at(m_translation);
}

bool BiblePage::IsInFront() const
{
    // The session decides which page follows it; the tab widget is not asked, as IsActivePage
    // would do.
    return m_session.Texts().FrontIndex() == m_translation;
}

void BiblePage::CreateContent()
{
    // The look's signal tells only of later changes, so the first background is set here.
    m_textView->SetBackgroundColour(m_session.Look().Shown().background);
}

void BiblePage::ComeToFront()
{
    ShowChapter();
}

void BiblePage::ShowChapter()
{
    // After a failed read there is no scrolling and no history entry.
    if (!ShowMarkedChapter())
        return;
    // The caret alone would leave the verse at the bottom edge, one line of it seen.
    if (const ChapterVerse* active = m_chapter.FindVerse(m_labelledVerse))
        m_textView->ScrollNearTop(active->start);
    // Only this path adds to the history. Changed marks go straight to ShowMarkedChapter, so
    // showing them neither scrolls to the active verse nor records a visit.
    m_session.AddToHistory(EncodeVerseCode(m_session.CurrentReference()));
}

bool BiblePage::ShowMarkedChapter()
{
    const Reference current = m_session.CurrentReference();
    try {
        // When the read throws, the assignment does not happen: m_chapter and m_labelledVerse stay
        // as they were and still match the text on screen.
        m_chapter = Translation().reader.ReadChapter(m_session.Look().Shown().documentHeader,
                                                     current.book, current.chapter);
    } catch (const ModuleError& error) {
        ReportError(error);
        return false;
    }
    const ChapterMarks marks = m_session.MarksOfChapter(Translation().code);
    // The marks go into the chapter before it is shown, so the view receives text and colours
    // together, along with the caret position this call returns.
    const qint32 caret = MarkChapter(m_chapter, marks, m_session.Look().Shown());
    m_labelledVerse = marks.activeVerse;
    m_textView->ShowRichDocument(m_chapter.Document(), caret);
    return true;
}

void BiblePage::OnMouseAction(RichTextView::MouseAction action, const QPoint& position)
{
    GuardHandler(u"act on the mouse click", [&] {
        switch (action) {
        case RichTextView::MouseAction::Click:
            OnVerseClick(position);
            break;
        case RichTextView::MouseAction::RightClick:
            ShowChapterMenu();
            break;
        case RichTextView::MouseAction::DoubleClick:
            OnWordDoubleClick(position);
            break;
        }
    });
}

void BiblePage::OnVerseClick(const QPoint& position)
{
    // Goes from the mouse point to a text position and from there to a verse. A place outside the
    // verses, a verse with code 0 and the verse already active are all ignored.
    const ChapterVerse* clicked = m_chapter.VerseAt(m_textView->PositionAt(position));
    const quint32 current = EncodeVerseCode(m_session.CurrentReference());
    if (clicked == nullptr || clicked->code == 0 || clicked->code == current)
        return;
    m_session.MakeVerseActive(clicked->code);
}

// A chapter just shown has its label marked already.
void BiblePage::MoveActiveLabel()
{
    const quint32 current = EncodeVerseCode(m_session.CurrentReference());
    if (current == m_labelledVerse)
        return;
    // The old label comes first because RecolourLabel also moves the caret: going from verse 3 to
    // verse 7, the caret must end at 7. A verse not found in this chapter is passed over.
    if (const ChapterVerse* active = m_chapter.FindVerse(m_labelledVerse))
        RecolourLabel(*active, m_session.Look().Shown().verseColour);
    // Noted even if the chapter lacks this verse; the next move then finds no label to put back.
    m_labelledVerse = current;
    if (const ChapterVerse* now = m_chapter.FindVerse(current))
        RecolourLabel(*now, m_session.Look().Shown().activeVerse);
}

void BiblePage::RecolourLabel(const ChapterVerse& verse, ColourValue colour)
{
    // The chapter changes first and the view then takes the formats of the label's range from it.
    // When no label was coloured, the view and its caret are left alone.
    if (!ColourLabel(m_chapter, verse, colour))
        return;
    m_textView->ShowFormats(m_chapter.Document(), verse.start, verse.labelEnd);
    // Each recoloured label comes into view, as it always has.
    m_textView->PlaceCaret(verse.labelEnd);
}

std::unique_ptr<QMenu> BiblePage::MakeChapterMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    // Qt menus show the text after the tab in the shortcut column; it binds no key.
    connect(menu->addAction(QStringLiteral("Copy\tCtrl+C")), &QAction::triggered, this,
            [this] { GuardHandler(u"copy the verses", [this] { CopySelection(); }); });
    if (!m_chapterCommands.isEmpty()) {
        menu->addSeparator();
        // The menu does not own these actions, so they outlive it and can be offered again next
        // time.
        menu->addActions(m_chapterCommands);
    }
    return menu;
}

void BiblePage::ShowChapterMenu()
{
    // exec returns when the menu closes; the temporary pointer keeps the menu alive until then and
    // deletes it afterwards.
    MakeChapterMenu()->exec(QCursor::pos());
}

void BiblePage::CopySelection()
{
    const QTextCursor selection = m_textView->textCursor();
    // The selection's positions are used directly on m_chapter, which works because the view shows
    // that same document.
    if (const std::optional<VerseSpan> verses =
            VersesOfSelection(m_chapter, selection.selectionStart(), selection.selectionEnd()))
        CopyToClipboard(m_session, m_settings, {m_translation}, *verses);
}

void BiblePage::OnWordDoubleClick(const QPoint& position)
{
    m_session.LookUp(m_textView->WordAt(position));
}
