#pragma once

#include <QList>
#include <QWidget>

struct NavigationEntry;

class ReadingSession;
class QTreeWidget;
class QTreeWidgetItem;

// The left pane: a tree that shows whichever list the reading session last
// asked for (the books and chapters, the history, the search hits, ...).
// Selecting an entry shows the chapter of its verse with that verse active,
// in the translation the entry names, which comes to the front.
// No reference is ever cut: the pane asks for the width its longest entry
// needs in the current font (widthNeeded), which the window gives it beyond
// its fixed minimum.
class NavigationPane : public QWidget {
    Q_OBJECT

public:
    NavigationPane(ReadingSession& session, QWidget* parent);

    [[nodiscard]] QTreeWidget* Tree() const { return m_tree; }
    // The width the entries of the list shown need, frame and scroll bar
    // included.
    [[nodiscard]] int WidthNeeded() const { return m_widthNeeded; }

Q_SIGNALS:
    void widthNeeded(int width);

private:
    void ShowList();
    void OnSelectionChanged(QTreeWidgetItem* previous);
    void MoveExpansion(QTreeWidgetItem* selected, QTreeWidgetItem* previous);
    void SelectEntry(quint32 code);
    // Measured once per list shown: the window asks again at every resize.
    [[nodiscard]] int MeasureWidthNeeded(const QList<NavigationEntry>& entries) const;

    // Starts and ends a refill: while it runs, selection changes are ignored
    // and the tree is not repainted.
    void BeginFilling();
    void EndFilling();

    ReadingSession& m_session;
    QTreeWidget* m_tree = nullptr;
    bool m_filling = false;
    int m_widthNeeded = 0;
};
