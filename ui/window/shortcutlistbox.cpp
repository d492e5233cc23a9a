/*
 * Shows a read-only table of commands and their keys, built once from the actions passed in, with
 * a note on keys that belong to no action. Rows keep the order of the actions, and later changes
 * to a shortcut do not reach an open box.
 */
#include "ui/window/shortcutlistbox.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// "Go to Reference" for "&Go to Reference...": the command as a sentence
// names it, without its mnemonic and dots.
QString CommandName(const QAction& action)
{
    QString name = action.text().remove(u'&').trimmed();
    // Takes off one dot at a time, however many there are; a text of dots alone ends up empty and
    // gets no row.
    while (name.endsWith(u'.'))
        name.chop(1);
    return name;
}

QString KeysText(const QAction& action)
{
    // An action may have several shortcuts: two of them give a text such as "Ctrl+F, F3", in the
    // platform's own spelling.
    QStringList keys;
    for (const QKeySequence& sequence : action.shortcuts())
        keys.append(sequence.toString(QKeySequence::NativeText));
    return keys.join(QStringLiteral(", "));
}

void AppendRow(QTableWidget& table, const QString& command, const QString& keys)
{
    // The count before the insertion is the index of the new row: with 4 rows, 0 to 3, the new one
    // is 4. The table takes ownership of the items.
    const int row = table.rowCount();
    table.insertRow(row);
    table.setItem(row, 0, new QTableWidgetItem(command));
    table.setItem(row, 1, new QTableWidgetItem(keys));
}

} // namespace

ShortcutListBox::ShortcutListBox(const QList<QAction*>& actions, QWidget* parent)
    : QDialog(parent), m_table(new QTableWidget(0, 2, this))
{
    setWindowTitle(QStringLiteral("Keyboard Shortcuts"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Command"), QStringLiteral("Keys")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // An action without text is a key of a command listed by another name.
    for (const QAction* action : actions) {
        if (!action->shortcuts().isEmpty() && !CommandName(*action).isEmpty())
            AppendRow(*m_table, CommandName(*action), KeysText(*action));
    }
    // Needs the rows in place, since the widths are measured from their contents. The Keys column
    // then stretches over the remaining width.
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setStretchLastSection(true);

    auto* note = new QLabel(
        QStringLiteral("Tab and Shift+Tab move between the controls of the window; the arrow "
                       "keys move in a list or a group of choices, Space checks a choice, and "
                       "Enter in the Search page searches."),
        this);
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so `rejected` is the one signal to connect.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(note);
    layout->addWidget(buttons);
    resize(420, 480);
}
