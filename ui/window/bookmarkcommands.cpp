/*
 * Adds the two bookmark commands to the menus and keeps the session's bookmarks in step with the
 * study store. A toggle changes the store first, then PublishBookmarks reads the full list back
 * and hands it to the session, so the session's copy is replaced and not edited. When the store
 * throws a StudyError, the user is told and the session keeps the list it had.
 */
#include "ui/window/bookmarkcommands.h"

#include "core/errors/errorreport.h"
#include "core/errors/handlerguard.h"
#include "core/session/readingsession.h"
#include "core/study/studyerror.h"
#include "core/study/studystore.h"

#include <QAction>
#include <QMenu>

BookmarkCommands::BookmarkCommands(ReadingSession& session, OpenedStudy study, QObject& parent)
    : QObject(&parent), m_session(session), m_study(std::move(study))
{
    PublishBookmarks();
}

void BookmarkCommands::AddToStudyMenu(QMenu* study)
{
    m_toggle = study->addAction(QStringLiteral("Toggle &Bookmark"));
    m_toggle->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    connect(m_toggle, &QAction::triggered, this, [this] {
        GuardHandler(u"toggle the bookmark", [this] { ToggleBookmark(); });
    });
}

void BookmarkCommands::AddToViewMenu(QMenu* view)
{
    view->addAction(QStringLiteral("&Bookmarks"), this, [this] {
        GuardHandler(u"fill the navigation pane", [this] { m_session.ShowBookmarks(); });
    });
}

// A read-only file refuses the change with a StudyError that says why, as
// every other failure of the file does.
void BookmarkCommands::ToggleBookmark()
{
    if (!m_study.store) {
        ReportMessage(QStringLiteral("Bookmarks cannot be changed: %1").arg(m_study.failure));
        return;
    }
    if (!IsCanonVerse(m_session.CurrentReference()))
        return;
    const quint32 code = EncodeVerseCode(m_session.CurrentReference());
    try {
        // The store decides which way the toggle goes, not the session's list.
        if (m_study.store->IsBookmarked(code))
            m_study.store->RemoveBookmark(code);
        else
            m_study.store->AddBookmark(code);
    } catch (const StudyError& error) {
        ReportMessage(error.Message());
        return;
    }
    PublishBookmarks();
}

void BookmarkCommands::PublishBookmarks()
{
    // Silent here because the constructor calls this too; the reason for a missing store is given
    // when the user tries to toggle a bookmark.
    if (!m_study.store)
        return;
    QList<Bookmark> bookmarks;
    try {
        bookmarks = m_study.store->Bookmarks(BookmarkOrder::Canon);
    } catch (const StudyError& error) {
        ReportMessage(error.Message());
        return;
    }
    m_session.SetBookmarks(std::move(bookmarks));
}
