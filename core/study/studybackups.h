#pragma once

#include "core/study/studydatabase.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Backups of the study file: whole copies made with SQLite's online backup,
// so a copy is consistent even while another reader has the file open, in
// "backups/study-<UTC time>.db" beside it. Only the newest KeptBackups
// stay. A copy is written under a temporary name and renamed when whole,
// so a half-made backup never lists.

inline constexpr qsizetype KeptBackups = 10;

struct StudyBackup {
    QString path;
    QDateTime made; // UTC, read from the name
};

struct StudyCounts {
    qint64 bookmarks = 0;
    qint64 notes = 0;
    qint64 highlights = 0; // of verses and of words

    [[nodiscard]] bool Empty() const { return bookmarks + notes + highlights == 0; }
};

[[nodiscard]] QString BackupFolder(const QString& studyPath);
// Newest first.
[[nodiscard]] QList<StudyBackup> StudyBackups(const QString& studyPath);
// Copies the file into a new backup and returns it; older backups beyond
// the newest KeptBackups are deleted unless `prune` is false. Throws
// StudyError.
StudyBackup MakeBackup(const StudyDatabase& database, bool prune = true);
void PruneBackups(const QString& studyPath);
// Replaces the whole contents of `destination` by those of `source`, as one
// transaction. Throws StudyError.
void CopyStudy(const StudyDatabase& source, const StudyDatabase& destination);
[[nodiscard]] StudyCounts CountItems(const StudyDatabase& database);
// "12 bookmarks, 3 notes, 5 highlights", or why the backup cannot be read.
[[nodiscard]] QString BackupContents(const StudyBackup& backup);
