#pragma once

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

// The left pane: a tree that shows the books and chapters, the history or the
// search hits, as the navigation mode asks. Selecting an entry makes its verse
// the current reference and has the visible Bible page show that chapter. The
// pane also owns the main window's caption.
class CNavigationForm : public QWidget {
    Q_OBJECT

public:
    explicit CNavigationForm(QWidget* parent = nullptr);

    // Builds the book tree and selects the chapter of the current reference,
    // which shows it. Called once the whole window stands.
    void OnInitialUpdate();

    [[nodiscard]] QTreeWidget* Tree() const { return m_tree; }

protected:
    bool event(QEvent* event) override;

private:
    void FillBookTree();
    void SelectCurrentChapter();
    void FillHistory();
    void FillSearchHits();
    void OnNavigationMode();
    void OnSelectionChanged(QTreeWidgetItem* previous);
    void MoveExpansion(QTreeWidgetItem* selected, QTreeWidgetItem* previous);

    // Starts and ends a refill: while it runs, selection changes are ignored
    // and the tree is not repainted.
    void BeginFilling();
    void EndFilling();
    void SelectFirstItem();
    void AppendVerseItems(const quint32* codes, qsizetype count);

    QTreeWidget* m_tree = nullptr;
    bool m_filling = false;
};
