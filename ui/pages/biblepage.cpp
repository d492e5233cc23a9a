#include "ui/pages/biblepage.h"

#include "core/style/stylesheet.h"
#include "core/errors/errorreport.h"
#include "core/errors/handlerguard.h"
#include "core/text/pickword.h"
#include "core/chapter/versemarks.h"
#include "core/scripture/canon.h"
#include "core/session/readingsession.h"

#include <QCursor>
#include <QMenu>
#include <QVBoxLayout>

namespace {

// How far the word picker looks on either side of the clicked character.
constexpr qint32 PickReach = 20;

} // namespace

BiblePage::BiblePage(ReadingSession& session, QWidget* parent)
    : SheetPage(parent), m_session(session), m_textView(new RichTextView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 0, 0);
    layout->addWidget(m_textView);
    connect(m_textView, &RichTextView::MouseMessageFiltered, this, &BiblePage::OnMouseMessage);
}

void BiblePage::OpenModule(const QString& modulePath)
{
    try {
        m_reader.OpenModule(modulePath);
    } catch (const ModuleError& error) {
        ReportError(error);
    }
}

void BiblePage::CreateContent()
{
    LoadStyleSheet();
    BuildDocumentHeader();
    m_textView->SetBackgroundColour(SharedStyleSheet().background);
}

void BiblePage::ComeToFront()
{
    ShowChapter();
}

void BiblePage::ShowChapter()
{
    const Reference current = m_session.CurrentReference();
    try {
        m_chapter = m_reader.ReadChapter(SharedStyleSheet().documentHeader, current.book,
                                         current.chapter);
    } catch (const ModuleError& error) {
        ReportError(error);
        return;
    }
    const NavigationDisplay display = m_session.Display();
    const SearchTermList& terms = m_session.SearchTerms();
    ActiveVerseMarks marks{EncodeVerseCode(current), display != NavigationDisplay::BookTree, {}, {}};
    if (display == NavigationDisplay::SearchHits) {
        marks.searchTerms =
            std::span(terms.terms.data(), std::min(terms.count, SearchTermList::Capacity));
        marks.strongs = m_session.SearchedStrongsNumber();
    }
    const qint32 caret = MarkActiveVerse(m_chapter, marks, SharedStyleSheet());
    m_textView->ShowRichDocument(m_chapter.Document(), caret);
    m_session.AddToHistory(EncodeVerseCode(current));
}

void BiblePage::RunSearch()
{
    try {
        (void)m_session.RunSearch(m_reader.OpenedModule());
    } catch (const ModuleError& error) {
        // A page whose module did not open says why, as its chapters do.
        ReportError(error);
    }
}

void BiblePage::OnMouseMessage(RichTextView::MouseMessage message, const QPoint& position)
{
    GuardHandler(u"act on the mouse click", [&] {
        switch (message) {
        case RichTextView::MouseMessage::LeftButtonDown:
            OnVerseClick(position);
            break;
        case RichTextView::MouseMessage::RightButtonDown:
            ShowCopyMenu();
            break;
        case RichTextView::MouseMessage::LeftButtonDoubleClick:
            OnWordDoubleClick(position);
            break;
        }
    });
}

void BiblePage::OnVerseClick(const QPoint& position)
{
    const ChapterVerse* clicked = m_chapter.VerseAt(m_textView->CharFromPos(position));
    const quint32 current = EncodeVerseCode(m_session.CurrentReference());
    if (clicked == nullptr || clicked->code == 0 || clicked->code == current)
        return;
    if (const ChapterVerse* active = m_chapter.FindVerse(current))
        RecolourLabel(*active, SharedStyleSheet().verseColour);
    RecolourLabel(*clicked, SharedStyleSheet().ActiveVerse);
    m_session.MakeVerseActive(clicked->code);
}

void BiblePage::RecolourLabel(const ChapterVerse& verse, ColourValue colour)
{
    if (!ColourLabel(m_chapter, verse, colour))
        return;
    m_textView->ShowFormats(m_chapter.Document(), verse.start, verse.labelEnd);
    // Each recoloured label comes into view, as it always has.
    m_textView->PlaceCaret(verse.labelEnd);
}

void BiblePage::ShowCopyMenu()
{
    QMenu menu(this);
    const QAction* copy = menu.addAction(QStringLiteral("Copy\tCtrl+C"));
    if (menu.exec(QCursor::pos()) == copy)
        CopySelection();
}

void BiblePage::CopySelection()
{
    m_textView->copy();
}

void BiblePage::OnWordDoubleClick(const QPoint& position)
{
    m_session.LookUp(WordAt(position));
}

QString BiblePage::WordAt(const QPoint& position) const
{
    const qint32 clicked = m_textView->CharFromPos(position);
    const qint32 first = clicked > PickReach ? clicked - PickReach : 0;
    const QString window = m_textView->Text().mid(first, clicked + PickReach - first);
    return PickWordFromWindow(window, clicked - first);
}
