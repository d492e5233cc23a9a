#pragma once

#include "core/study/studybackups.h"

#include <QDialog>
#include <QList>

#include <optional>

class QListWidget;

// Restore from Backup: each backup with its date and what it holds, newest
// first and the newest chosen. The Restore button is the confirmation.
class RestoreBackupDialog : public QDialog {
    Q_OBJECT

public:
    RestoreBackupDialog(QList<StudyBackup> backups, QWidget* parent);

    [[nodiscard]] std::optional<StudyBackup> Chosen() const;
    [[nodiscard]] QListWidget* List() const { return m_list; }

private:
    QList<StudyBackup> m_backups;
    QListWidget* m_list = nullptr;
};
