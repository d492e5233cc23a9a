#pragma once

#include "core/session/readingsession.h"

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

// The left pane: a tree that shows the books and chapters, the history or the
// search hits, whichever the reading session last asked for. Selecting an
// entry shows the chapter of its verse with that verse active.
class NavigationPane : public QWidget {
    Q_OBJECT

public:
    NavigationPane(ReadingSession& session, QWidget* parent);

    [[nodiscard]] QTreeWidget* Tree() const { return m_tree; }

private:
    void FillBookTree();
    void SelectCurrentChapter();
    void FillHistory();
    void FillSearchHits();
    void ShowList(NavigationDisplay list);
    void OnSelectionChanged(QTreeWidgetItem* previous);
    void MoveExpansion(QTreeWidgetItem* selected, QTreeWidgetItem* previous);

    // Starts and ends a refill: while it runs, selection changes are ignored
    // and the tree is not repainted.
    void BeginFilling();
    void EndFilling();
    void SelectFirstItem();
    void AppendVerseItems(const quint32* codes, qsizetype count);

    ReadingSession& m_session;
    QTreeWidget* m_tree = nullptr;
    bool m_filling = false;
};
