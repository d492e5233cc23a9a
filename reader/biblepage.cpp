/*
 * Connects one Bible page to the reading session. Each activation rebuilds the chapter of the
 * session's current reference, and mouse messages from the text control become a change of verse,
 * a copy menu or a word lookup. The verse positions handed over when a chapter is displayed are
 * the ones later clicks are resolved with, so the two must belong to the same chapter.
 */
#include "reader/biblepage.h"

#include "appearance/stylesheet.h"
#include "data/errorreport.h"
#include "data/handlerguard.h"
#include "reader/pickword.h"
#include "reader/versemarking.h"
#include "scripture/canon.h"
#include "session/readingsession.h"

#include <QCursor>
#include <QMenu>
#include <QVBoxLayout>

namespace {

// How far the word picker looks on either side of the clicked character.
constexpr qint32 PickReach = 20;

} // namespace

CBiblePage::CBiblePage(ReadingSession& session, QWidget* parent)
    : CPropertyPage(parent), m_session(session), m_richEdit(new CAutoRichEditCtrl(this))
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
        // The error goes no further, so the page stays usable; the reader remembers it, and later
        // chapters and searches report it again.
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

void CBiblePage::ShowChapter()
{
    const Reference current = m_session.CurrentReference();
    QString document;
    QList<quint32> codes;
    try {
        m_reader.BuildChapterDocument(SharedStyleSheet().documentHeader, current.book,
                                      current.chapter, document, codes);
    } catch (const ModuleError& error) {
        ReportError(error);
        // Leaving here keeps the chapter shown before, with its verse positions, and adds nothing
        // to the history.
        return;
    }
    VerseMarking(*m_richEdit, m_versePositions, m_session).DisplayChapter(document, codes);
    m_session.AddToHistory(EncodeVerseCode(current));
}

void CBiblePage::RunSearch()
{
    try {
        (void)m_session.RunSearch(m_reader.OpenedModule());
    } catch (const ModuleError& error) {
        // A page whose module did not open says why, as its chapters do.
        ReportError(error);
    }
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
    const Reference current = m_session.CurrentReference();
    // A click outside the verses, or on the verse already current, changes nothing.
    if (!verse || verse->code == 0 || verse->code == EncodeVerseCode(current))
        return;
    VerseMarking marking(*m_richEdit, m_versePositions, m_session);
    // The old verse's label goes back to the ordinary colour before the clicked one is
    // highlighted. The session hears of the new verse only when both labels were coloured.
    if (!marking.ColourLabel(ReferenceLabel(current), SharedStyleSheet().verseColour))
        return;
    const Reference clicked = DecodeVerseCode(verse->code);
    if (!marking.ColourLabel(ReferenceLabel(clicked), SharedStyleSheet().ActiveVerse))
        return;
    m_session.MakeVerseActive(verse->code);
}

void CBiblePage::ShowCopyMenu()
{
    QMenu menu(this);
    const QAction* copy = menu.addAction(QStringLiteral("Copy\tCtrl+C"));
    // exec waits for the choice and returns null when the menu is dismissed, which never equals
    // the copy action.
    if (menu.exec(QCursor::pos()) == copy)
        CopySelection();
}

void CBiblePage::CopySelection()
{
    m_richEdit->copy();
}

void CBiblePage::OnWordDoubleClick(const QPoint& position)
{
    // This runs before the control handles the double click, so the word is worked out from the
    // position and not from a selection.
    m_session.LookUp(WordAt(position));
}

QString CBiblePage::WordAt(const QPoint& position) const
{
    const qint32 clicked = m_richEdit->CharFromPos(position);
    // The window starts up to 20 characters before the click and ends 20 after its start point. A
    // click at 100 gives 80 to 119 with the click at index 20; a click at 5 gives 0 to 24 with
    // index 5. mid cuts the window short at the end of the text.
    const qint32 first = clicked > PickReach ? clicked - PickReach : 0;
    const QString window = m_richEdit->Text().mid(first, clicked + PickReach - first);
    return PickWordFromWindow(window, clicked - first);
}
