/*
 * Checks how a store treats its file on disk: formats it may not write, damage, folders that get
 * in the way, two stores open on one file, and backups. The helpers work on the file behind the
 * store's back, as raw bytes or through SQLite directly. Tests that do this first let the store go
 * out of scope, so that it is closed before the file is changed or opened again. Refusals arrive
 * as StudyError, which OpeningError turns into a value where the constructor is what throws.
 */
#include "temporarystudy.h"

#include "core/modules/sqlitehandles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using StudyFileTest = TemporaryStudy;

// Gives an empty array when the file cannot be opened, so a missing file and an empty one look
// alike here. Tests that care check QFile::exists as well.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs it. A failed assertion leaves this helper but does not
// stop the test that called it.
void WriteFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

// sqlite3_open creates the file if there is none, which the ForeignDatabase case relies on.
void RunSql(const QString& path, const char* sql)
{
    sqlite3* raw = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &raw);
    const SqliteConnection connection(raw);
    ASSERT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
}

// Writes 150 notes of 1000 letters, at least 150000 bytes, so the file spans many pages and both
// cutting it in half and overwriting one block hit real content. The letter changes with the
// verse: 1 gives "b", 26 gives "a". The store is closed on return, before the damage is done.
void FillStudy(const QString& path)
{
    StudyStore store(path);
    store.AsOneChange([&] {
        for (qint32 verse = 1; verse <= 150; ++verse)
            store.SetNote(Code(19, 119, verse), QString(1000, QChar(u'a' + verse % 26)));
    });
}

// The error that opening the study file at `path` throws.
std::optional<StudyError> OpeningError(const QString& path)
{
    try {
        const StudyStore store(path);
    } catch (const StudyError& error) {
        return error;
    }
    return std::nullopt;
}

TEST_F(StudyFileTest, ANewerFormatIsReadButNeverWritten)
{
    {
        StudyStore store(StudyPath());
        store.SetNote(Code(1, 1, 1), QStringLiteral("kept"));
    }
    // Raises the format number that SQLite keeps in the file's header, which makes the store take
    // the file for one of a newer version. The tables stay as they were, so the note can still be
    // read.
    RunSql(StudyPath(), "PRAGMA user_version = 2");
    const QByteArray before = Contents(StudyPath());
    StudyStore store(StudyPath());
    EXPECT_TRUE(store.WriteRefusal().contains(QStringLiteral("newer version")))
        << store.WriteRefusal().toStdString();
    EXPECT_EQ(store.NoteText(Code(1, 1, 1)), QStringLiteral("kept"));
    EXPECT_THROW(store.SetNote(Code(1, 1, 1), QStringLiteral("changed")), StudyError);
    EXPECT_THROW(store.AddBookmark(Code(1, 1, 1)), StudyError);
    EXPECT_EQ(Contents(StudyPath()), before);
}

// One way to spoil a study file. A plain function pointer is enough because the lambdas below
// capture nothing. The name becomes part of the test's name, so it may hold only letters, digits
// and underscores.
struct Damage {
    const char* name;
    void (*inflict)(const QString& path);
};

class DamagedStudyTest : public TemporaryStudy, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStudyTest, IsMovedAsideWholeAndNamed)
{
    FillStudy(StudyPath());
    GetParam().inflict(StudyPath());
    // These bytes must be read before the file is opened, since opening it moves it away.
    const QByteArray damaged = Contents(StudyPath());
    const std::optional<StudyError> error = OpeningError(StudyPath());
    ASSERT_TRUE(error);
    EXPECT_FALSE(QFile::exists(StudyPath()));
    // The error carries the new path of the moved file, while its message names both the old path
    // and the new one, so the reader can find what was set aside.
    EXPECT_TRUE(error->Path().contains(QStringLiteral("/study.damaged-")))
        << error->Path().toStdString();
    EXPECT_EQ(Contents(error->Path()), damaged);
    EXPECT_TRUE(error->Message().contains(error->Path()));
    EXPECT_TRUE(error->Message().contains(StudyPath()));
    // The reader goes on with a new file, and the damaged one stays.
    StudyStore fresh(StudyPath());
    // A change makes the new store write, which shows that its writing does not reach the damaged
    // file.
    fresh.AddBookmark(Code(1, 1, 1));
    EXPECT_EQ(Contents(error->Path()), damaged);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedStudyTest,
    ::testing::Values(
        Damage{"Truncated",
               [](const QString& path) { QFile(path).resize(QFile(path).size() / 2); }},
        Damage{"RandomBytes",
               [](const QString& path) {
                   QByteArray bytes(16384, '\0');
                   // The fixed seed gives the same bytes on each run, so a failure can be
                   // repeated.
                   QRandomGenerator generator(23);
                   for (char& byte : bytes)
                       byte = char(generator.bounded(256));
                   WriteFile(path, bytes);
               }},
        Damage{"PageOverwritten",
               [](const QString& path) {
                   QByteArray bytes = Contents(path);
                   // Overwrites bytes 12288 to 16383 and keeps the length. The SQLite header at
                   // the start stays intact, so a check of the header alone would not notice this
                   // damage.
                   bytes.replace(4096 * 3, 4096, QByteArray(4096, '\x5a'));
                   WriteFile(path, bytes);
               }},
        Damage{"ForeignDatabase",
               [](const QString& path) {
                   // The study must be removed first. Otherwise the table would be added to it,
                   // and the result would still be a study file. What is left is a sound SQLite
                   // database that holds no study.
                   QFile::remove(path);
                   RunSql(path, "CREATE TABLE Accounts(Id INTEGER PRIMARY KEY, Owner TEXT)");
               }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(StudyFileTest, AFolderWhereTheFileShouldBeIsNamed)
{
    // mkpath makes a folder at the very path where the file belongs, so opening fails although the
    // path exists.
    ASSERT_TRUE(QDir().mkpath(StudyPath()));
    const std::optional<StudyError> error = OpeningError(StudyPath());
    ASSERT_TRUE(error);
    EXPECT_EQ(
        error->Message(),
        QStringLiteral("'%1' is a folder, where your study file should be.").arg(StudyPath()));
}

TEST_F(StudyFileTest, AFolderThatCannotBeMadeIsNamedWithTheReason)
{
    // A plain file takes the name of a folder that the path needs, so making the folder fails with
    // the system's "Not a directory". The message names "data", where the path is blocked, and not
    // the deeper "data/Versora".
    WriteFile(FolderPath(QStringLiteral("data")), "a file, not a folder");
    const std::optional<StudyError> error =
        OpeningError(FolderPath(QStringLiteral("data/Versora/study.db")));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Message(),
              QStringLiteral("The folder '%1' for your study file cannot be made: "
                             "Not a directory.")
                  .arg(FolderPath(QStringLiteral("data"))));
}

TEST_F(StudyFileTest, AReadOnlyFolderIsReadAndEveryChangeRefusedWithTheReason)
{
    // Permissions do not hold root back, so the changes below would succeed and the test would
    // fail for no good reason.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into every folder";
    {
        StudyStore store(StudyPath());
        store.SetNote(Code(1, 1, 1), QStringLiteral("kept"));
    }
    const QString folder = QFileInfo(StudyPath()).absolutePath();
    // Without write permission no new file can be made in the folder. SQLite needs to put its
    // journal beside the database, so changes fail even though the permissions of the study file
    // itself are untouched. Execute permission stays, or the file could not be reached for
    // reading.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    StudyStore store(StudyPath());
    EXPECT_EQ(store.NoteText(Code(1, 1, 1)), QStringLiteral("kept"));
    try {
        store.SetNote(Code(1, 1, 1), QStringLiteral("lost?"));
        ADD_FAILURE() << "a change in a read-only folder was not refused";
    } catch (const StudyError& error) {
        EXPECT_TRUE(error.Message().contains(folder));
        EXPECT_TRUE(error.Message().contains(QStringLiteral("Permission denied")));
    }
    // This file does not exist yet, so opening it would mean creating it, and here that already
    // fails in the constructor.
    EXPECT_TRUE(OpeningError(FolderPath(QStringLiteral("other.db"))));
    // Write permission must come back before the end, since deleting the files of a folder needs
    // it too.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(StudyStore(StudyPath()).NoteText(Code(1, 1, 1)), QStringLiteral("kept"));
}

// The two stores take turns writing, so neither may keep the file locked after a change or answer
// from what it read earlier. The second bookmark on the same verse adds its label to the first
// one's and does not replace it.
TEST_F(StudyFileTest, TwoReadersOfOneFileKeepTheirChangesAndSeeEachOthers)
{
    StudyStore first(StudyPath());
    StudyStore second(StudyPath());
    first.AddBookmark(Code(1, 1, 1), {QStringLiteral("first")});
    second.SetNote(Code(1, 1, 1), QStringLiteral("second"));
    first.SetVerseHighlight(Code(1, 1, 1), HighlightColour::Green);
    second.AddBookmark(Code(1, 1, 1), {QStringLiteral("second")});
    EXPECT_EQ(first.NoteText(Code(1, 1, 1)), QStringLiteral("second"));
    EXPECT_EQ(second.MarksOfChapter(1, 1, QStringLiteral("KJV")).verseHighlights.size(), 1);
    EXPECT_EQ(first.Bookmarks(BookmarkOrder::Canon).at(0).labels,
              (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
}

TEST_F(StudyFileTest, BackupsArePrunedToTheNewestTen)
{
    StudyStore store(StudyPath());
    store.AddBookmark(Code(1, 1, 1));
    QStringList made;
    // Two more backups are made than are kept. Putting each in front gives the list newest first,
    // the order in which Backups() reports them. They follow each other at once, so their names
    // must differ even within the same moment.
    for (int i = 0; i < KeptBackups + 2; ++i)
        made.prepend(store.BackUp().path);
    QStringList listed;
    for (const StudyBackup& backup : store.Backups())
        listed.append(backup.path);
    EXPECT_EQ(listed, made.first(KeptBackups));
    // The oldest must be gone from the disk and not merely from the list.
    EXPECT_FALSE(QFile::exists(made.last()));
}

TEST_F(StudyFileTest, ABackupIsMadeOnceADayBeforeTheFirstChange)
{
    {
        StudyStore store(StudyPath());
        store.SetNote(Code(1, 1, 1), QStringLiteral("first"));
        EXPECT_TRUE(store.Backups().isEmpty()); // nothing to keep yet
    }
    {
        // A second store on the same file, now with something worth keeping. The backup comes
        // before "second" is written, and "third" adds no other.
        StudyStore store(StudyPath());
        store.SetNote(Code(1, 1, 1), QStringLiteral("second"));
        store.SetNote(Code(1, 1, 1), QStringLiteral("third"));
    }
    // Yet another store makes no new backup, so whether one is due must be known from outside the
    // single store object.
    StudyStore store(StudyPath());
    store.SetNote(Code(1, 1, 1), QStringLiteral("fourth"));
    const QList<StudyBackup> backups = store.Backups();
    ASSERT_EQ(backups.size(), 1);
    // The backup is itself a study file and can be opened as one. It holds "first", the state
    // before the change that caused it.
    EXPECT_EQ(StudyStore(backups.first().path).NoteText(Code(1, 1, 1)), QStringLiteral("first"));
}

TEST_F(StudyFileTest, RestoringKeepsTheReplacedStudyAsABackup)
{
    StudyStore store(StudyPath());
    store.SetNote(Code(1, 1, 1), QStringLiteral("before"));
    const StudyBackup backup = store.BackUp();
    store.SetNote(Code(1, 1, 1), QStringLiteral("after"));
    store.AddBookmark(Code(2, 2, 2));
    // Restoring replaces the study and does not merge into it, so the bookmark added after the
    // backup is gone.
    store.Restore(backup);
    EXPECT_EQ(store.NoteText(Code(1, 1, 1)), QStringLiteral("before"));
    EXPECT_FALSE(store.IsBookmarked(Code(2, 2, 2)));
    // Backups() is newest first, so the first entry is the one that Restore made of the study it
    // replaced.
    const StudyStore replaced(store.Backups().first().path);
    EXPECT_EQ(replaced.NoteText(Code(1, 1, 1)), QStringLiteral("after"));
    EXPECT_EQ(StudyStore(StudyPath()).NoteText(Code(1, 1, 1)), QStringLiteral("before"));
}

TEST_F(StudyFileTest, ADamagedBackupIsNotRestored)
{
    StudyStore store(StudyPath());
    store.SetNote(Code(1, 1, 1), QStringLiteral("kept"));
    const StudyBackup backup = store.BackUp();
    WriteFile(backup.path, "not a database, not at all");
    // The backup has to be checked before the current study is given up. Unlike a damaged study
    // file, a damaged backup stays where it is, with its bytes unchanged.
    EXPECT_THROW(store.Restore(backup), StudyError);
    EXPECT_EQ(store.NoteText(Code(1, 1, 1)), QStringLiteral("kept"));
    EXPECT_EQ(Contents(backup.path), QByteArray("not a database, not at all"));
}

} // namespace
