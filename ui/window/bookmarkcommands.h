#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class ReadingSession;
class StudyStore;

// The study file the program opened at start: nothing, with the reason,
// when it could not be opened.
struct OpenedStudy {
    StudyStore* store = nullptr;
    QString failure;
    // The file found at start was damaged, kept under another name, and a
    // new study began in its place: its backups are offered once the window
    // stands.
    bool replacedDamaged = false;
};

// Toggle Bookmark in the Study menu, on the active verse, and Bookmarks in
// the View menu. Each toggle is saved when it returns; a study file that is
// missing or may not change makes the command say why instead.
class BookmarkCommands : public QObject {
    Q_OBJECT

public:
    // Hands the bookmarks already saved to the session.
    BookmarkCommands(ReadingSession& session, OpenedStudy study, QObject& parent);

    void AddToStudyMenu(QMenu* study);
    void AddToViewMenu(QMenu* view);
    // Toggle Bookmark, for the chapter's right-click menu; nullptr before
    // AddToStudyMenu.
    [[nodiscard]] QAction* ToggleAction() const { return m_toggle; }

    void ToggleBookmark();
    // The session's bookmarks become the file's: at start, and whenever the
    // file changed as a whole (an import, a restore).
    void PublishBookmarks();

private:
    ReadingSession& m_session;
    OpenedStudy m_study;
    QAction* m_toggle = nullptr;
};
