#include "ui/pages/biblepage.h"

#include "core/chapter/passagecopy.h"
#include "core/errors/errorreport.h"
#include "core/errors/handlerguard.h"
#include "core/chapter/versemarks.h"
#include "core/modules/modulepassword.h"
#include "core/scripture/canon.h"
#include "core/session/readingsession.h"

#include <QClipboard>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QMenu>
#include <QVBoxLayout>

BiblePage::BiblePage(ReadingSession& session, Settings& settings, QWidget* parent)
    : SheetPage(parent), m_session(session), m_settings(settings),
      m_textView(new RichTextView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 0, 0);
    layout->addWidget(m_textView);
    connect(m_textView, &RichTextView::MouseMessageFiltered, this, &BiblePage::OnMouseMessage);
    connect(m_textView, &RichTextView::zoomRequested, this, [this](int steps) {
        GuardHandler(u"change the reading size", [&] { m_session.Look().ZoomBy(steps); });
    });
    // The session asks the page in front for its chapter again; every page
    // takes the new background.
    connect(&m_session.Look(), &ReadingLook::lookChanged, this, [this] {
        m_textView->SetBackgroundColour(m_session.Look().Shown().background);
    });
}

void BiblePage::OpenModule(const QString& modulePath)
{
    m_moduleCode = QFileInfo(modulePath).completeBaseName();
    try {
        m_reader.OpenModule(modulePath, ConfiguredModuleKey(m_settings));
    } catch (const ModuleError& error) {
        ReportError(error);
    }
}

void BiblePage::CreateContent()
{
    m_textView->SetBackgroundColour(m_session.Look().Shown().background);
}

void BiblePage::ComeToFront()
{
    ShowChapter();
}

void BiblePage::ShowChapter()
{
    const Reference current = m_session.CurrentReference();
    try {
        m_chapter = m_reader.ReadChapter(m_session.Look().Shown().documentHeader, current.book,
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
    const qint32 caret = MarkActiveVerse(m_chapter, marks, m_session.Look().Shown());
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
    m_session.MakeVerseActive(clicked->code);
    MoveActiveLabel(current);
}

void BiblePage::MoveActiveLabel(quint32 previous)
{
    if (const ChapterVerse* active = m_chapter.FindVerse(previous))
        RecolourLabel(*active, m_session.Look().Shown().verseColour);
    const quint32 current = EncodeVerseCode(m_session.CurrentReference());
    if (const ChapterVerse* now = m_chapter.FindVerse(current))
        RecolourLabel(*now, m_session.Look().Shown().activeVerse);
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
    const QTextCursor selection = m_textView->textCursor();
    if (const std::optional<VerseSpan> verses =
            VersesOfSelection(m_chapter, selection.selectionStart(), selection.selectionEnd()))
        CopyVerses(*verses);
}

void BiblePage::CopyVerses(VerseSpan span)
{
    try {
        const CopiedPassage copied =
            CopyPassage(m_reader.OpenedModule(), m_moduleCode, span, LoadCopyOptions(m_settings),
                        m_session.Look().Paper());
        auto* data = new QMimeData;
        data->setText(copied.plainText);
        data->setHtml(copied.html);
        QGuiApplication::clipboard()->setMimeData(data);
    } catch (const ModuleError& error) {
        ReportError(error);
    }
}

void BiblePage::OnWordDoubleClick(const QPoint& position)
{
    m_session.LookUp(m_textView->WordAt(position));
}
