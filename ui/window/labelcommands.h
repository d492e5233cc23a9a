#pragma once

#include "core/session/navigationlists.h"
#include "ui/window/bookmarkcommands.h"

#include <QObject>

#include <optional>

class QMenu;
class QWidget;
struct LabelChanges;

// Labels... in the Study menu: the labels of the active verse's bookmark,
// and renaming and deleting labels. In the View menu the Bookmarks list's
// order (Bookmarks by Date) and its label (Bookmarks Labelled). A change is
// saved when it is made; bookmarksChanged() then lets the bookmarks be read
// again.
class LabelCommands : public QObject {
    Q_OBJECT

public:
    // The dialog opens over `dialogParent`, which also owns the commands.
    LabelCommands(ReadingSession& session, OpenedStudy study, QWidget& dialogParent);

    void AddToStudyMenu(QMenu* study);
    void AddToViewMenu(QMenu* view);

    // Labels...: asks in the dialog, then applies.
    void ChooseLabels();
    // What OK in that dialog does, for the active verse.
    void ApplyToActiveVerse(const LabelChanges& changes);

Q_SIGNALS:
    void bookmarksChanged();

private:
    // The active verse, when it can be labelled; nothing otherwise, said
    // when the study file is missing.
    [[nodiscard]] std::optional<quint32> VerseToLabel() const;
    // The submenu lists "All Bookmarks" and every label, the chosen checked.
    void FillLabelMenu(QMenu* menu);
    // The Bookmarks list as chosen, shown.
    void ListBookmarks(BookmarkListChoice choice);
    // A label renamed or deleted no longer filters the list by its old name.
    void FollowLabelChanges(const LabelChanges& changes);

    ReadingSession& m_session;
    OpenedStudy m_study;
    QWidget& m_dialogParent;
};
