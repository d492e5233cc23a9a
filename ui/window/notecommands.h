#pragma once

#include "ui/window/bookmarkcommands.h"

#include <QObject>

class QMenu;
class ReadingSession;

// Notes in the View menu, and the study file's notes for the session: the
// verses that have one, and the search of them. The notes themselves are
// written in the Notes page.
class NoteCommands : public QObject {
    Q_OBJECT

public:
    // Hands the verses with a note, and the note finder, to the session.
    NoteCommands(ReadingSession& session, const OpenedStudy& study, QObject& parent);

    void AddToViewMenu(QMenu* view);

    // The session's verses with a note become the file's (after an import or
    // a restore).
    void PublishNotes();

private:
    ReadingSession& m_session;
    OpenedStudy m_study;
};
