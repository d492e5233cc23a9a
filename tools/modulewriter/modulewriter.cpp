/*
 * Writes a module as an SQLite database that appears under its final name only when complete. The
 * constructor creates a hidden temporary file beside the target, sets up the tables for the
 * module's kind and opens a single transaction; the Add methods check order and kind and insert
 * through statements prepared once. Finish adds the word index of a Bible, commits, closes, syncs
 * and renames. Failures are thrown as ModuleWriteError, and a writer destroyed before Finish
 * succeeds removes its temporary file and leaves an existing module as it was.
 */
#include "tools/modulewriter/modulewriter.h"

#include "core/modules/sqlitehandles.h"
#include "core/scripture/canon.h"
#include "core/scripture/canonsequence.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <span>

#include <unistd.h>

namespace {

// Names a verse for error messages; a code outside the canon has no label and is shown as its bare
// number.
QString VerseName(quint32 code)
{
    return IsCanonVerse(DecodeVerseCode(code)) ? ReferenceLabel(DecodeVerseCode(code))
                                               : QString::number(code);
}

// Makes sure the data is on disk before the rename makes it the module.
bool SyncToDisk(const QString& path)
{
    // fsync flushes the file's data whichever descriptor wrote it, so opening it for reading is
    // enough. It is needed because CreateSchema turns SQLite's own syncs off.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && ::fsync(file.handle()) == 0;
}

// The temporary file of a write to `target`: a leading dot and a suffix
// after ".vrd", so never taken for an installed module.
QString TemporaryTemplate(const QFileInfo& target)
{
    // The file lies in the target's own folder because rename(2) cannot move a file from one file
    // system to another.
    return QStringLiteral("%1/.%2.XXXXXX").arg(target.absolutePath(), target.fileName());
}

// True unless a writer still works on the file: it holds SQLite's write
// lock from its first row to its commit, and a killed one holds none.
bool IsAbandoned(const QString& temporary)
{
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(temporary).constData(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Takes the handle before the result is looked at, since SQLite can hand one out even when
    // opening fails, and it has to be closed.
    const SqliteConnection connection(raw);
    if (opened != SQLITE_OK)
        return false;
    // BEGIN IMMEDIATE asks for the write lock without changing anything, and with no busy timeout
    // set it answers at once. If the lock is granted, closing the connection gives it back.
    const int begun = sqlite3_exec(connection.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    return begun != SQLITE_BUSY && begun != SQLITE_LOCKED;
}

// The temporary files that earlier writes to `target` left behind when they
// were killed; only files of TemporaryTemplate's pattern, and only those no
// writer holds, so that a second import of the same module still running
// keeps its own.
void RemoveAbandonedTemporaries(const QFileInfo& target)
{
    const QDir folder = target.absoluteDir();
    // QTemporaryFile puts letters and digits in place of the X's.
    const QRegularExpression ours(QRegularExpression::anchoredPattern(
        QStringLiteral("\\.%1\\.[A-Za-z0-9]{6}")
            .arg(QRegularExpression::escape(target.fileName()))));
    // The names begin with a dot, so they are listed only with QDir::Hidden. For the target
    // "kjv.vrd" the pattern takes ".kjv.vrd.a1B2c3" but neither "kjv.vrd" nor ".kjv.vrd.bak".
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (ours.match(name).hasMatch() && IsAbandoned(folder.filePath(name)))
            QFile::remove(folder.filePath(name));
    }
}

// Runs a statement that reads nothing; SQLITE_OK when it did.
int RunToDone(sqlite3_stmt* statement)
{
    // The reset readies the statement for the next row's values. The result of the step is what
    // counts, and a statement that yields a row is reported as not done.
    const int stepped = sqlite3_step(statement);
    sqlite3_reset(statement);
    return stepped == SQLITE_DONE ? SQLITE_OK : stepped;
}

// Reports failure by result code, where Impl::Prepare throws. On failure SQLite sets the pointer
// to null, so `statement` ends up empty.
int Prepared(sqlite3* connection, const char* sql, SqliteStatement& statement)
{
    sqlite3_stmt* raw = nullptr;
    const int prepared = sqlite3_prepare_v2(connection, sql, -1, &raw, nullptr);
    statement.reset(raw);
    return prepared;
}

} // namespace

// Writes the word list as one row, then one row per index entry, and stops at the first failure,
// whose SQLite code it returns. It neither begins nor commits a transaction, so the caller decides
// whether the rows belong to a larger one, as Finish does.
int InsertWordIndex(sqlite3* connection, const WordIndexContent& content)
{
    SqliteStatement list;
    SqliteStatement verses;
    int result = Prepared(connection, "INSERT INTO SearchWordList(Words) VALUES(?1)", list);
    if (result == SQLITE_OK)
        result = Prepared(connection, "INSERT INTO SearchWordVerses(Offset, Verses, Positions) VALUES(?1, ?2, ?3)",
                          verses);
    if (result != SQLITE_OK)
        return result;
    // SQLITE_STATIC makes SQLite read the bytes in place instead of copying them. That holds here
    // because `content` outlives both statements, which end with this function.
    sqlite3_bind_blob64(list.get(), 1, content.wordList.constData(),
                        sqlite3_uint64(content.wordList.size()), SQLITE_STATIC);
    result = RunToDone(list.get());
    for (qsizetype i = 0; result == SQLITE_OK && i < content.entries.size(); ++i) {
        const WordIndexEntry& entry = content.entries.at(i);
        sqlite3_bind_int64(verses.get(), 1, entry.offset);
        sqlite3_bind_blob64(verses.get(), 2, entry.verses.constData(),
                            sqlite3_uint64(entry.verses.size()), SQLITE_STATIC);
        sqlite3_bind_blob64(verses.get(), 3, entry.positions.constData(),
                            sqlite3_uint64(entry.positions.size()), SQLITE_STATIC);
        result = RunToDone(verses.get());
    }
    return result;
}

// The state of one write. The statements belong to `connection` and have to be finalized before it
// is closed; those that the module's kind does not use stay null, which is why the Add methods
// call CheckKind before touching one.
struct ModuleWriter::Impl {
    ModuleKind kind = ModuleKind::Bible;
    QString target;
    // Empty until the constructor has created the file, which tells Discard whether there is
    // anything to remove.
    QString temporary;
    SqliteConnection connection;
    SqliteStatement insertRow;
    SqliteStatement insertWords; // Bible modules only
    SqliteStatement insertTag;   // Bible modules only
    SqliteStatement insertCoveredVerse; // commentary modules only
    SqliteStatement insertIntroduction; // commentary modules only
    // The smallest verse code of the latest comment; 0 lets the first comment begin anywhere in
    // the canon.
    quint32 lastFirstVerse = 0;         // commentary modules only
    WordIndexBuilder wordIndex;  // Bible modules only
    // Verses, entries or comments written so far; introductions are not counted. The next Bible
    // row and the next comment are numbered rows + 1.
    qint64 rows = 0;
    // Set once the rename has succeeded; until then the destructor discards the temporary file.
    bool finished = false;

    [[noreturn]] void Fail(const QString& what) const;
    void Check(int result) const;
    void Execute(const char* sql) const;
    [[nodiscard]] SqliteStatement Prepare(const char* sql) const;
    void InsertInfo(QStringView key, const QString& value) const;
    void CreateSchema(const ModuleSource& source, const PasswordVerifier& verifier);
    [[nodiscard]] std::span<const char* const> Schema() const;
    void CheckCoveredVerses(const QList<quint32>& verseCodes);
    void CheckKind(ModuleKind wanted, const char* operation) const;
    void Run(sqlite3_stmt* statement) const;
    void RunUnique(sqlite3_stmt* statement, const QString& duplicate) const;
    void InsertEntry(const QString& text);
    void Discard();
};

void ModuleWriter::Impl::Fail(const QString& what) const
{
    // Names the target, the path the user knows, and not the temporary file. Giving both strings
    // to one arg() call keeps a "%2" within the path from being replaced by the message.
    throw ModuleWriteError(QStringLiteral("Could not write '%1': %2").arg(target, what));
}

void ModuleWriter::Impl::Check(int result) const
{
    // Without a connection there is no message to ask for, so the general text for the result code
    // is used instead.
    if (result != SQLITE_OK)
        Fail(connection ? SqliteMessage(connection.get())
                        : QString::fromUtf8(sqlite3_errstr(result)));
}

void ModuleWriter::Impl::Execute(const char* sql) const
{
    Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

SqliteStatement ModuleWriter::Impl::Prepare(const char* sql) const
{
    // Stays null when preparing fails, so nothing is left to finalize when Check throws.
    sqlite3_stmt* raw = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &raw, nullptr));
    return SqliteStatement(raw);
}

void ModuleWriter::Impl::Run(sqlite3_stmt* statement) const
{
    const int stepped = sqlite3_step(statement);
    // Resets before a possible throw, so the statement is not left in the middle of a step; a
    // reset after a failed step keeps that step's error, and the message can still be read.
    sqlite3_reset(statement);
    if (stepped != SQLITE_DONE)
        Fail(SqliteMessage(connection.get()));
}

// Runs an insert whose key a row before may hold already; `duplicate` says
// so for the user.
void ModuleWriter::Impl::RunUnique(sqlite3_stmt* statement, const QString& duplicate) const
{
    const int stepped = sqlite3_step(statement);
    sqlite3_reset(statement);
    // The low byte is the primary result code. With extended codes a taken key may come back as
    // 1555 (primary key) or 2067 (unique), and both reduce to 19, SQLITE_CONSTRAINT.
    if ((stepped & 0xff) == SQLITE_CONSTRAINT)
        Fail(duplicate);
    if (stepped != SQLITE_DONE)
        Fail(SqliteMessage(connection.get()));
}

void ModuleWriter::Impl::InsertInfo(QStringView key, const QString& value) const
{
    const SqliteStatement statement = Prepare("INSERT INTO ModuleInfo(Key, Value) VALUES(?1, ?2)");
    Check(SqliteBindText(statement.get(), 1, key.toString()));
    Check(SqliteBindText(statement.get(), 2, value));
    Run(statement.get());
}

void ModuleWriter::Impl::CreateSchema(const ModuleSource& source, const PasswordVerifier& verifier)
{
    // The file becomes the module only by the final rename, so neither a
    // journal nor a sync per transaction buys anything.
    Execute("PRAGMA journal_mode = OFF");
    Execute("PRAGMA synchronous = OFF");
    // Every search opens the module afresh and reads the words of every verse
    // it covers: with large pages that takes a sixteenth of the reads, which
    // cost more than matching the words (a quarter less time per search).
    Execute("PRAGMA page_size = 65536");
    // This transaction stays open through all the Add calls until Finish commits it, which spares
    // a commit per row.
    Execute("BEGIN");
    Execute(ModuleInfoSchema);
    for (const char* statement : Schema())
        Execute(statement);
    InsertInfo(InfoFormatVersion, QString::number(ModuleFormatVersion));
    InsertInfo(InfoKind, ModuleKindName(kind).toString());
    InsertInfo(InfoSourceName, source.name);
    InsertInfo(InfoSourceVersion, source.version);
    InsertInfo(InfoCreated, QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    // The long name is the one optional row: a source without one leaves the key out instead of
    // storing an empty value.
    if (!source.longName.isEmpty())
        InsertInfo(InfoLongName, source.longName);
    InsertInfo(InfoPasswordSalt, QString::fromLatin1(verifier.salt.toHex()));
    InsertInfo(InfoPasswordIterations, QString::number(verifier.iterations));
    InsertInfo(InfoPasswordKey, QString::fromLatin1(verifier.key.toHex()));
    if (kind == ModuleKind::Bible) {
        insertRow = Prepare("INSERT INTO BibleTable(rowid, Code, Text) VALUES(?1, ?2, ?3)");
        insertWords = Prepare("INSERT INTO SearchText(Code, Words) VALUES(?1, ?2)");
        // OR IGNORE skips a tag that a uniqueness rule of the table refuses, instead of failing
        // the whole write.
        insertTag = Prepare("INSERT OR IGNORE INTO StrongsTag(Number, Code) VALUES(?1, ?2)");
    } else if (kind == ModuleKind::Commentary) {
        insertRow = Prepare("INSERT INTO CommentaryTable(Code, Text) VALUES(?1, ?2)");
        insertCoveredVerse = Prepare("INSERT INTO CommentaryVerse(Code, Entry) VALUES(?1, ?2)");
        insertIntroduction = Prepare("INSERT INTO CommentaryIntroduction(Code, Text) VALUES(?1, ?2)");
    } else {
        insertRow = Prepare("INSERT INTO DictionaryTable(Code, Text) VALUES(?1, ?2)");
    }
}

std::span<const char* const> ModuleWriter::Impl::Schema() const
{
    // Has no default case, so that a compiler can warn when a new kind is not handled; the empty
    // span after it serves only a value outside the enumeration.
    switch (kind) {
    case ModuleKind::Bible:
        return BibleSchema;
    case ModuleKind::Dictionary:
        return DictionarySchema;
    case ModuleKind::Lexicon:
        return LexiconSchema;
    case ModuleKind::Commentary:
        return CommentarySchema;
    }
    return {};
}

// Opens each Add method. It refuses calls after Finish, which has reset the statements, and calls
// for another kind of module, whose statements were not prepared.
void ModuleWriter::Impl::CheckKind(ModuleKind wanted, const char* operation) const
{
    if (finished)
        Fail(QStringLiteral("the module is already finished"));
    if (kind != wanted)
        Fail(QStringLiteral("%1 does not belong in a %2 module")
                 .arg(QLatin1String(operation), ModuleKindName(kind).toString()));
}

// The entry's text, once its code is bound.
void ModuleWriter::Impl::InsertEntry(const QString& text)
{
    // Fits the inserts whose second parameter is the text. A Bible's insert has the text third, so
    // AddVerse binds its own.
    Check(SqliteBindText(insertRow.get(), 2, text));
    Run(insertRow.get());
    ++rows;
}

void ModuleWriter::Impl::Discard()
{
    // Statements go before their connection, because SQLite does not close a connection that still
    // has statements, and the file goes last. A second call does no harm: after a failed Finish
    // the destructor comes here again and finds empty handles and no file.
    insertRow.reset();
    insertWords.reset();
    insertTag.reset();
    insertCoveredVerse.reset();
    insertIntroduction.reset();
    connection.reset();
    if (!temporary.isEmpty())
        QFile::remove(temporary);
}

// Checks the target and the verifier before anything is created, so a refusal at that point leaves
// nothing to clean up.
ModuleWriter::ModuleWriter(ModuleKind kind, const QString& path, const ModuleSource& source,
                           const PasswordVerifier& verifier)
    : m_impl(std::make_unique<Impl>())
{
    m_impl->kind = kind;
    m_impl->target = QFileInfo(path).absoluteFilePath();
    const QFileInfo target(m_impl->target);
    if (!target.absoluteDir().exists())
        m_impl->Fail(QStringLiteral("the folder '%1' does not exist").arg(target.absolutePath()));
    if (target.isDir())
        m_impl->Fail(QStringLiteral("a folder of that name is in the way"));
    if (!IsWellFormed(verifier))
        m_impl->Fail(QStringLiteral("the password verifier is not well formed"));
    // Has to come before this writer's own file is created: that file holds no lock yet and would
    // pass for an abandoned one.
    RemoveAbandonedTemporaries(target);
    QTemporaryFile file(TemporaryTemplate(target));
    // The QTemporaryFile object ends with this constructor but the file must outlive it; from here
    // on Discard or the rename in Finish disposes of it.
    file.setAutoRemove(false);
    if (!file.open())
        m_impl->Fail(file.errorString());
    m_impl->temporary = file.fileName();
    file.close();
    try {
        sqlite3* raw = nullptr;
        const int opened = sqlite3_open_v2(m_impl->temporary.toUtf8().constData(), &raw,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        // Stored before the result is checked, so that a failed open still has a handle to take
        // the message from and to close.
        m_impl->connection.reset(raw);
        m_impl->Check(opened);
        m_impl->CreateSchema(source, verifier);
    } catch (...) {
        // An exception leaving a constructor means the destructor does not run, so the file has to
        // be discarded here.
        m_impl->Discard();
        throw;
    }
}

ModuleWriter::~ModuleWriter()
{
    if (!m_impl->finished)
        m_impl->Discard();
}

// Takes the verses strictly in canon order, without gaps, so that a verse's rowid is its position
// in the canon. Each call writes the text, the search words and one tag per Strong's number.
void ModuleWriter::AddVerse(quint32 code, const QString& text, const QString& searchWords,
                            const QList<quint32>& strongsNumbers)
{
    m_impl->CheckKind(ModuleKind::Bible, "a verse");
    const std::vector<quint32>& canon = CanonVerseCodes();
    const qint64 row = m_impl->rows + 1;
    // Guards the lookup below: with 31,102 verses in the canon, a call for row 31,103 is refused
    // before it reads past the end.
    if (row > qint64(canon.size()))
        m_impl->Fail(QStringLiteral("the canon has only %1 verses").arg(canon.size()));
    // Rows count from 1 and the canon's codes from 0, so row 1 is compared with canon[0].
    const quint32 expected = canon[size_t(row - 1)];
    if (code != expected)
        m_impl->Fail(QStringLiteral("verse %1 came where the canon has %2 (row %3)")
                         .arg(VerseName(code), VerseName(expected))
                         .arg(row));
    sqlite3_stmt* const verse = m_impl->insertRow.get();
    m_impl->Check(sqlite3_bind_int64(verse, 1, row));
    m_impl->Check(sqlite3_bind_int64(verse, 2, code));
    m_impl->Check(SqliteBindText(verse, 3, text));
    m_impl->Run(verse);
    sqlite3_stmt* const words = m_impl->insertWords.get();
    m_impl->Check(sqlite3_bind_int64(words, 1, code));
    m_impl->Check(SqliteBindText(words, 2, searchWords));
    m_impl->Run(words);
    sqlite3_stmt* const tag = m_impl->insertTag.get();
    for (const quint32 number : strongsNumbers) {
        m_impl->Check(sqlite3_bind_int64(tag, 1, number));
        m_impl->Check(sqlite3_bind_int64(tag, 2, code));
        m_impl->Run(tag);
    }
    // The index is only gathered in memory here; Finish writes it once all the verses are known.
    m_impl->wordIndex.AddVerse(code, searchWords);
    // Counted last, after every insert has gone through.
    m_impl->rows = row;
}

// For a dictionary the Code column holds the headword itself.
void ModuleWriter::AddEntry(const QString& headword, const QString& text)
{
    m_impl->CheckKind(ModuleKind::Dictionary, "a headword");
    m_impl->Check(SqliteBindText(m_impl->insertRow.get(), 1, headword));
    m_impl->InsertEntry(text);
}

// For a lexicon the same column holds the Strong's number, bound as an integer.
void ModuleWriter::AddEntry(qint64 number, const QString& text)
{
    m_impl->CheckKind(ModuleKind::Lexicon, "a Strong's number");
    m_impl->Check(sqlite3_bind_int64(m_impl->insertRow.get(), 1, number));
    m_impl->InsertEntry(text);
}

// A verse that two entries cover would show one of them at random, and
// entries out of order would number them otherwise than the verses run.
void ModuleWriter::Impl::CheckCoveredVerses(const QList<quint32>& verseCodes)
{
    // An empty list is turned away first because the minimum taken below needs at least one
    // element.
    if (verseCodes.isEmpty())
        Fail(QStringLiteral("comment %1 covers no verse").arg(rows + 1));
    for (const quint32 code : verseCodes) {
        if (!IsCanonVerse(DecodeVerseCode(code)))
            Fail(QStringLiteral("comment %1 covers %2, which is no verse of the canon")
                     .arg(rows + 1)
                     .arg(code));
    }
    // The codes may come in any order; the smallest decides where the comment stands.
    const quint32 first = *std::ranges::min_element(verseCodes);
    // First verses must strictly increase. After a comment on Luke 15:4 and 15:6 the next may
    // begin at 15:5, but not at 15:4 again.
    if (first <= lastFirstVerse)
        Fail(QStringLiteral("comment %1 begins at %2, not after %3")
                 .arg(rows + 1)
                 .arg(VerseName(first), VerseName(lastFirstVerse)));
    lastFirstVerse = first;
}

void ModuleWriter::AddComment(const QList<quint32>& verseCodes, const QString& text)
{
    m_impl->CheckKind(ModuleKind::Commentary, "a comment");
    m_impl->CheckCoveredVerses(verseCodes);
    // Read before InsertEntry raises the count. If the third comment covers two verses, it becomes
    // one CommentaryTable row with code 3 and two CommentaryVerse rows that both point to entry 3.
    const qint64 entry = m_impl->rows + 1;
    m_impl->Check(sqlite3_bind_int64(m_impl->insertRow.get(), 1, entry));
    m_impl->InsertEntry(text);
    sqlite3_stmt* const covered = m_impl->insertCoveredVerse.get();
    for (const quint32 code : verseCodes) {
        m_impl->Check(sqlite3_bind_int64(covered, 1, code));
        m_impl->Check(sqlite3_bind_int64(covered, 2, entry));
        // CheckCoveredVerses compares first verses only. If one comment covers verses 4 and 6 and
        // the next 5 and 6, it passes there, and the second row for verse 6 is refused here.
        m_impl->RunUnique(covered, QStringLiteral("%1 has a comment already").arg(VerseName(code)));
    }
}

void ModuleWriter::AddIntroduction(quint32 firstVerse, const QString& text)
{
    m_impl->CheckKind(ModuleKind::Commentary, "an introduction");
    const Reference verse = DecodeVerseCode(firstVerse);
    // A verse takes one introduction, so those of a book and of its first chapter, which both
    // stand before verse 1:1, have to come as a single text. Introductions may be added in any
    // order.
    if (verse.verse != 1 || !IsCanonVerse(verse))
        m_impl->Fail(QStringLiteral("an introduction is shown before %1, which is not the first "
                                    "verse of a chapter of the canon")
                         .arg(VerseName(firstVerse)));
    sqlite3_stmt* const introduction = m_impl->insertIntroduction.get();
    m_impl->Check(sqlite3_bind_int64(introduction, 1, firstVerse));
    m_impl->Check(SqliteBindText(introduction, 2, text));
    m_impl->RunUnique(introduction,
                      QStringLiteral("%1 has an introduction already").arg(VerseName(firstVerse)));
}

qint64 ModuleWriter::RowCount() const
{
    return m_impl->rows;
}

// Makes the temporary file the module. The order matters: the word index needs the open
// transaction, the close needs every statement finalized, and the sync must follow the last write
// and precede the rename, or a crash could leave an incomplete file under the final name.
void ModuleWriter::Finish()
{
    Impl& impl = *m_impl;
    if (impl.finished)
        impl.Fail(QStringLiteral("the module is already finished"));
    try {
        impl.insertRow.reset();
        impl.insertWords.reset();
        impl.insertTag.reset();
        impl.insertCoveredVerse.reset();
        impl.insertIntroduction.reset();
        if (impl.kind == ModuleKind::Bible)
            impl.Check(InsertWordIndex(impl.connection.get(), impl.wordIndex.Content()));
        impl.Execute("COMMIT");
        // Closed by hand so that a failure is seen. Ownership is released only after success; if
        // closing fails, the connection is still open and Discard takes care of it.
        impl.Check(sqlite3_close(impl.connection.get()));
        impl.connection.release(); // closed above
        if (!SyncToDisk(impl.temporary))
            impl.Fail(QStringLiteral("the file could not be flushed to disk"));
        // QTemporaryFile creates its file for the owner alone; the finished module is to be
        // readable by other users too.
        QFile::setPermissions(impl.temporary, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        // rename(2) replaces the old module in one step; readers that have it
        // open keep reading the old file.
        if (::rename(QFile::encodeName(impl.temporary).constData(),
                     QFile::encodeName(impl.target).constData())
            != 0)
            impl.Fail(qt_error_string(errno));
    } catch (...) {
        impl.Discard();
        throw;
    }
    // Set last, so that a failure in any step above still counts as unfinished.
    impl.finished = true;
}
