/*
 * Lists the study backups it is given and hands back the chosen one. It restores nothing itself:
 * the caller runs the dialog and reads Chosen() after it is accepted.
 */
#include "ui/window/restorebackupdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

RestoreBackupDialog::RestoreBackupDialog(QList<StudyBackup> backups, QWidget* parent)
    : QDialog(parent), m_backups(std::move(backups)), m_list(new QListWidget)
{
    setWindowTitle(QStringLiteral("Restore from Backup"));
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(QStringLiteral(
        "&Backups, newest first. Your study as it is now becomes a backup before it is replaced."));
    caption->setWordWrap(true);
    caption->setBuddy(m_list);
    layout->addWidget(caption);
    // Row i shows m_backups[i], and Chosen() relies on that. The order is the caller's, as nothing
    // is sorted here, so the list must come in newest first.
    for (const StudyBackup& backup : std::as_const(m_backups))
        m_list->addItem(QStringLiteral("%1 — %2").arg(
            backup.made.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            BackupContents(backup)));
    m_list->setCurrentRow(0);
    m_list->setMinimumWidth(fontMetrics().averageCharWidth() * 70);
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    QPushButton* restore =
        buttons->addButton(QStringLiteral("&Restore"), QDialogButtonBox::AcceptRole);
    // With no backups there is no row to select and Restore stays disabled.
    restore->setEnabled(!m_backups.isEmpty());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons);
}

std::optional<StudyBackup> RestoreBackupDialog::Chosen() const
{
    // The current row is -1 when nothing is selected. The result does not depend on how the dialog
    // was closed: after Cancel it still names the selected backup.
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_backups.size())
        return std::nullopt;
    return m_backups.at(row);
}
