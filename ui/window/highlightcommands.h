#pragma once

#include "ui/window/bookmarkcommands.h"
#include "core/study/highlightcolour.h"

#include <QList>
#include <QObject>

#include <functional>

class BiblePage;
class QAction;
class QMenu;
class ReadingSession;
struct HighlightTarget;

// Highlight, a submenu of the five colours (Ctrl+1 to Ctrl+5), and Remove
// Highlight in the Study menu. They act on the translation page in front:
// on the words of one verse its selection touches, on every verse a
// selection over several verses touches, else on the active verse
// (HighlightTargetOf). Each change is saved when it returns and the chapter
// is shown again with it; a study file that is missing or may not change
// makes the command say why instead.
class HighlightCommands : public QObject {
    Q_OBJECT

public:
    // The translation page in front, or nullptr while there is none.
    using PageInFront = std::function<BiblePage*()>;

    HighlightCommands(ReadingSession& session, OpenedStudy study, PageInFront pageInFront,
                      QObject& parent);

    void AddToStudyMenu(QMenu* study);
    // The Highlight submenu and Remove Highlight, for the chapter's
    // right-click menu; empty before AddToStudyMenu.
    [[nodiscard]] QList<QAction*> ChapterCommands() const { return m_chapterCommands; }

    void HighlightIn(HighlightColour colour);
    void RemoveHighlight();

private:
    // Works out the target on the page in front, hands it to `change` with
    // the store and the page's translation, and shows the chapter again.
    void ChangeHighlights(
        const std::function<void(StudyStore&, const HighlightTarget&, const QString&)>& change);

    ReadingSession& m_session;
    OpenedStudy m_study;
    PageInFront m_pageInFront;
    QList<QAction*> m_chapterCommands;
};
