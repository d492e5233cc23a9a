/*
 * Makes, lists, prunes, restores and describes copies of the study database. The time in a file's
 * name is the only record of its age, so listing and pruning need not open the files. MakeBackup
 * chooses a time, has WriteCopy produce the file and prunes last, while CopyPages does the actual
 * copying both there and in CopyStudy.
 */
#include "core/study/studybackups.h"

#include "core/study/studyfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

namespace {

// Fixed-width fields from year down to millisecond make the order of names the order of time,
// which listing and pruning rely on.
const QString NameFormat = QStringLiteral("'study-'yyyyMMdd-HHmmss-zzz'.db'");

QString BackupPath(const QString& studyPath, const QDateTime& made)
{
    return BackupFolder(studyPath) + u'/' + made.toString(NameFormat);
}

// Copies every page of `source` into `destination`; SQLite's message, or
// nothing when the copy is whole.
QString CopyPages(sqlite3* source, sqlite3* destination)
{
    sqlite3_backup* backup = sqlite3_backup_init(destination, "main", source, "main");
    // SQLite leaves the error of a failed init on the destination connection.
    if (!backup)
        return SqliteMessage(destination);
    // -1 asks for all pages in one step, so SQLITE_DONE is the only result that means a whole
    // copy.
    const int stepped = sqlite3_backup_step(backup, -1);
    // Finish also frees the backup object after a failed step, so it runs before either code is
    // judged.
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK)
        return QString::fromUtf8(sqlite3_errstr(stepped != SQLITE_DONE ? stepped : finished));
    return {};
}

void WriteCopy(const StudyDatabase& database, const QString& target)
{
    const QString part = target + QStringLiteral(".part");
    QString problem;
    {
        sqlite3* raw = nullptr;
        sqlite3_open_v2(QFile::encodeName(part).constData(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // Owns the handle even if the open failed, and closes it at the end of this block, before
        // the file is renamed.
        const SqliteConnection copy(raw);
        problem =
            !raw ? QStringLiteral("out of memory")
            : sqlite3_exec(raw, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK
                ? SqliteMessage(raw)
                : CopyPages(database.Handle(), raw);
    }
    QFile partFile(part);
    // QFile::rename refuses a target that exists, so a finished backup is not overwritten.
    if (problem.isEmpty() && !partFile.rename(target))
        problem = partFile.errorString();
    if (!problem.isEmpty()) {
        QFile::remove(part);
        throw StudyError(target, QStringLiteral("A backup of your study file could not be made "
                                                "as '%1': %2.")
                                     .arg(target, problem));
    }
}

qint64 Count(const StudyDatabase& database, const char* sql)
{
    StudyQuery query(database, sql);
    return query.Next() ? query.Integer(0) : 0;
}

} // namespace

QString BackupFolder(const QString& studyPath)
{
    return QFileInfo(studyPath).absolutePath() + QStringLiteral("/backups");
}

QList<StudyBackup> StudyBackups(const QString& studyPath)
{
    const QDir folder(BackupFolder(studyPath));
    QList<StudyBackup> backups;
    const QStringList names =
        folder.entryList({QStringLiteral("study-*.db")}, QDir::Files, QDir::Name | QDir::Reversed);
    for (const QString& name : names) {
        QDateTime made = QDateTime::fromString(name, NameFormat);
        // The digits are parsed as local time but were written in UTC, so the zone is set rather
        // than converted.
        made.setTimeZone(QTimeZone::utc());
        if (made.isValid())
            backups.append({folder.filePath(name), made});
    }
    return backups;
}

StudyBackup MakeBackup(const StudyDatabase& database, bool prune)
{
    MakeFolderForUser(BackupFolder(database.Path()));
    // The names order the backups, so each is later than the newest.
    QDateTime made = QDateTime::currentDateTimeUtc();
    const QList<StudyBackup> existing = StudyBackups(database.Path());
    // Covers a clock that was set back and two backups in one millisecond: if the newest is at
    // 12:00:00.500 and it is now that or earlier, the new one gets 12:00:00.501.
    if (!existing.isEmpty() && made <= existing.first().made)
        made = existing.first().made.addMSecs(1);
    const StudyBackup backup{BackupPath(database.Path(), made), made};
    WriteCopy(database, backup.path);
    // Pruning waits until the new copy is in place, so a failed backup costs no older one.
    if (prune)
        PruneBackups(database.Path());
    return backup;
}

void PruneBackups(const QString& studyPath)
{
    const QList<StudyBackup> backups = StudyBackups(studyPath);
    // The list is newest first, so with 12 backups indexes 10 and 11, the two oldest, are deleted.
    for (qsizetype i = KeptBackups; i < backups.size(); ++i)
        QFile::remove(backups.at(i).path);
}

void CopyStudy(const StudyDatabase& source, const StudyDatabase& destination)
{
    const QString problem = CopyPages(source.Handle(), destination.Handle());
    if (!problem.isEmpty())
        throw StudyError(destination.Path(),
                         QStringLiteral("Your study file '%1' could not be restored from '%2': %3.")
                             .arg(destination.Path(), source.Path(), problem));
}

StudyCounts CountItems(const StudyDatabase& database)
{
    return {Count(database, "SELECT count(*) FROM Bookmark"),
            Count(database, "SELECT count(*) FROM Note"),
            Count(database, "SELECT (SELECT count(*) FROM VerseHighlight) + "
                            "(SELECT count(*) FROM WordHighlight)")};
}

QString BackupContents(const StudyBackup& backup)
{
    try {
        // OpenCopy examines the file before anything is counted, so a damaged or missing backup
        // ends in the catch below and its reason becomes the text shown.
        const StudyCounts counts = CountItems(StudyDatabase::OpenCopy(backup.path));
        return QStringLiteral("%1 bookmarks, %2 notes, %3 highlights")
            .arg(counts.bookmarks)
            .arg(counts.notes)
            .arg(counts.highlights);
    } catch (const StudyError& error) {
        return error.Message();
    }
}
