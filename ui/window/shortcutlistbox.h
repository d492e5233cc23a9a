#pragma once

#include <QDialog>
#include <QList>

class QAction;
class QTableWidget;

// "Keyboard Shortcuts": every command of the given actions that has keys,
// with its keys, in the order given. Made from the actions themselves, so a
// command that gains keys is listed without a word here.
class ShortcutListBox : public QDialog {
    Q_OBJECT

public:
    ShortcutListBox(const QList<QAction*>& actions, QWidget* parent);

    [[nodiscard]] QTableWidget* Table() const { return m_table; }

private:
    QTableWidget* m_table = nullptr;
};
