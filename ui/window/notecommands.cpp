/*
 * Ties the study file's notes to the reading session. The constructor gives the session a search
 * function and then the verses that have notes; the View menu entry later asks the session to show
 * them. StudyError from the store is turned into a reported message here.
 */
#include "ui/window/notecommands.h"

#include "core/errors/errorreport.h"
#include "core/errors/handlerguard.h"
#include "core/session/readingsession.h"
#include "core/study/studyerror.h"
#include "core/study/studystore.h"

#include <QMenu>

namespace {

// The store outlives every window and session the program makes.
NoteFinder FinderIn(const OpenedStudy& study)
{
    // The lambda keeps its own copy of the OpenedStudy, but the copy still points to the same
    // store. nullopt means the search failed and was reported, which differs from a search without
    // hits.
    return [study](const SearchRequest& request) -> std::optional<SearchHits> {
        if (!study.store) {
            ReportMessage(QStringLiteral("Your notes cannot be searched: %1").arg(study.failure));
            return std::nullopt;
        }
        try {
            return study.store->FindNotes(request);
        } catch (const StudyError& error) {
            ReportMessage(error.Message());
            return std::nullopt;
        }
    };
}

} // namespace

NoteCommands::NoteCommands(ReadingSession& session, const OpenedStudy& study, QObject& parent)
    : QObject(&parent), m_session(session), m_study(study)
{
    m_session.SetNoteFinder(FinderIn(study));
    PublishNotes();
}

void NoteCommands::PublishNotes()
{
    // Without a store the session's noted verses stay as they are, and nothing is reported until a
    // search is tried.
    if (!m_study.store)
        return;
    try {
        m_session.SetNotes(m_study.store->NotedVerses());
    } catch (const StudyError& error) {
        ReportMessage(error.Message());
    }
}

void NoteCommands::AddToViewMenu(QMenu* view)
{
    view->addAction(QStringLiteral("N&otes"), this, [this] {
        GuardHandler(u"fill the navigation pane", [this] { m_session.ShowNotes(); });
    });
}
