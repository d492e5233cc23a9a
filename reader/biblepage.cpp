#include "reader/biblepage.h"

#include "app/broadcast.h"
#include "data/handlerguard.h"
#include "appearance/stylesheet.h"
#include "data/errorreport.h"
#include "reader/pickword.h"
#include "reader/versemarking.h"
#include "scripture/canon.h"
#include "scripture/panemessages.h"
#include "scripture/readingstate.h"
#include "search/searchexecution.h"

#include <QCursor>
#include <QMenu>
#include <QVBoxLayout>

namespace {

// How far the word picker looks on either side of the clicked character.
constexpr qint32 PickReach = 20;

} // namespace

CBiblePage::CBiblePage(QWidget* parent) : CPropertyPage(parent), m_richEdit(new CAutoRichEditCtrl(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 0, 0);
    layout->addWidget(m_richEdit);
    connect(m_richEdit, &CAutoRichEditCtrl::MouseMessageFiltered, this, &CBiblePage::OnMouseMessage);
}

void CBiblePage::OpenModule(const QString& modulePath)
{
    try {
        m_reader.OpenModule(modulePath);
    } catch (const ModuleError& error) {
        ReportError(error);
    }
}

void CBiblePage::OnInitDialog()
{
    LoadStyleSheet();
    BuildDocumentHeader();
    m_richEdit->SetBackgroundColour(SharedStyleSheet().background);
}

void CBiblePage::OnSetActive()
{
    ShowChapter();
}

bool CBiblePage::event(QEvent* event)
{
    if (event->type() == WM_READER_COMMAND) {
        GuardHandler(u"carry out the reader command", [this] { OnReaderCommand(); });
        return true;
    }
    return CPropertyPage::event(event);
}

void CBiblePage::OnReaderCommand()
{
    if (!IsActivePage())
        return;
    const QString command = SharedState().commandWord;
    if (command == CommandShowChapter)
        ShowChapter();
    else if (command == CommandPrevious)
        PreviousChapter();
    else if (command == CommandNext)
        NextChapter();
    else if (command == CommandSearch)
        OnSearch();
}

void CBiblePage::ShowChapter()
{
    const Reference current = SharedState().currentReference;
    QString document;
    QList<quint32> codes;
    try {
        m_reader.BuildChapterDocument(SharedStyleSheet().documentHeader, current.book,
                                      current.chapter, document, codes);
    } catch (const ModuleError& error) {
        ReportError(error);
        return;
    }
    VerseMarking(*m_richEdit, m_versePositions).DisplayChapter(document, codes);
    AddToHistory(EncodeVerseCode(current));
}

void CBiblePage::NextChapter()
{
    Reference& current = SharedState().currentReference;
    const auto book = quint32(current.book);
    const auto chapter = quint32(current.chapter);
    const quint32 chapters = book >= 1 && book <= quint32(BookCount)
                                 ? quint32(CanonTable[book - 1].chapterCount)
                                 : 0;
    if (chapter < chapters)
        current.chapter += 1;
    else if (chapter == chapters && book < quint32(BookCount))
        current = {current.book + 1, 1, 1};
    else
        return;
    current.verse = 1;
    ShowChapter();
}

void CBiblePage::PreviousChapter()
{
    Reference& current = SharedState().currentReference;
    const auto book = quint32(current.book);
    const auto chapter = quint32(current.chapter);
    if (chapter > 1)
        current.chapter -= 1;
    else if (chapter == 1 && book > 1 && book <= quint32(BookCount))
        current = {current.book - 1, CanonTable[book - 2].chapterCount, 1};
    else
        return;
    current.verse = 1;
    ShowChapter();
}

void CBiblePage::OnSearch()
{
    try {
        if (!RunSearch(m_reader.OpenedModule()))
            return;
    } catch (const ModuleError& error) {
        // A page whose module did not open says why, as its chapters do.
        ReportError(error);
        return;
    }
    SharedState().navigationMode = NavigationModeSearch.toString();
    BroadcastFromMainWindow(WM_NAVIGATION_MODE);
}

void CBiblePage::OnMouseMessage(CAutoRichEditCtrl::MouseMessage message, const QPoint& position)
{
    GuardHandler(u"act on the mouse click", [&] {
        switch (message) {
        case CAutoRichEditCtrl::MouseMessage::LeftButtonDown:
            OnVerseClick(position);
            break;
        case CAutoRichEditCtrl::MouseMessage::RightButtonDown:
            ShowCopyMenu();
            break;
        case CAutoRichEditCtrl::MouseMessage::LeftButtonDoubleClick:
            OnWordDoubleClick(position);
            break;
        }
    });
}

void CBiblePage::OnVerseClick(const QPoint& position)
{
    const auto verse = m_versePositions.FindVerseAt(m_richEdit->CharFromPos(position));
    Reference& current = SharedState().currentReference;
    if (!verse || verse->code == 0 || verse->code == EncodeVerseCode(current))
        return;
    VerseMarking marking(*m_richEdit, m_versePositions);
    if (!marking.ColourLabel(ReferenceLabel(current), SharedStyleSheet().verseColour))
        return;
    const Reference clicked = DecodeVerseCode(verse->code);
    if (!marking.ColourLabel(ReferenceLabel(clicked), SharedStyleSheet().ActiveVerse))
        return;
    current = clicked;
    AddToHistory(verse->code);
}

void CBiblePage::ShowCopyMenu()
{
    QMenu menu(this);
    const QAction* copy = menu.addAction(QStringLiteral("Copy\tCtrl+C"));
    if (menu.exec(QCursor::pos()) == copy)
        CopySelection();
}

void CBiblePage::CopySelection()
{
    m_richEdit->copy();
}

void CBiblePage::OnWordDoubleClick(const QPoint& position)
{
    PickWordAt(position);
    BroadcastFromMainWindow(WM_LOOKUP_WORD);
}

void CBiblePage::PickWordAt(const QPoint& position)
{
    const qint32 clicked = m_richEdit->CharFromPos(position);
    const qint32 first = clicked > PickReach ? clicked - PickReach : 0;
    const QString window = m_richEdit->Text().mid(first, clicked + PickReach - first);
    SharedState().lookupWord = PickWordFromWindow(window, clicked - first);
}
