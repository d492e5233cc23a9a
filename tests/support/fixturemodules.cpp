/*
 * Writes modules for tests with the real ModuleWriter, under one password and one verifier per
 * process. Short Bibles, dictionaries, lexicons and commentaries go through the writer row by row.
 * A full Bible is instead a copy of a cached one, whose planted verses are then changed through
 * SQLite and whose word index is rebuilt. Both ways take a planted verse's text and search words
 * from PlantedRow, so that they agree.
 */
#include "support/fixturemodules.h"

#include "core/modules/modulepassword.h"
#include "core/modules/sqlitehandles.h"
#include "core/scripture/canon.h"
#include "core/scripture/canonsequence.h"
#include "core/library/modulecatalogue.h"
#include "tools/import/versewords.h"
#include "tools/modulewriter/modulewriter.h"

#include <QFile>

#include <algorithm>
#include <stdexcept>

#include <sys/stat.h>

namespace {

const PasswordVerifier& FixtureVerifier()
{
    static const PasswordVerifier verifier = MakePasswordVerifier(FixtureModules::Password());
    return verifier;
}

// Text and SearchText words of a planted verse.
std::pair<QString, QString> PlantedRow(quint32 code, const FixtureVerse& verse)
{
    const QString text = FixtureModules::VerseText(code, verse.text);
    // Words planted with the verse are taken as they stand, even when they differ from its text.
    // Otherwise they are worked out from the labelled text.
    return {text, verse.words.value_or(SearchWordsOfVerse(text))};
}

// Writes verses in canon order from the first one on. A planted verse that lies past the last row
// is left out.
void WriteVerses(const QString& path, qint64 rows, const FixtureVerses& planted)
{
    ModuleWriter writer(ModuleKind::Bible, path, {QStringLiteral("Fixture"), {}, {}}, FixtureVerifier());
    const std::vector<quint32>& canon = CanonVerseCodes();
    // Keeps the index inside the canon: 5 rows give 5 verses, and a number above the canon's
    // length gives the whole canon.
    const qint64 count = std::min<qint64>(rows, qint64(canon.size()));
    for (qint64 i = 0; i < count; ++i) {
        const quint32 code = canon[size_t(i)];
        const auto found = planted.constFind(code);
        if (found == planted.constEnd()) {
            const QString text = FixtureModules::VerseText(code, FixtureModules::GeneratedWords(code));
            // Generated words show no Strong's number, so none are passed here.
            writer.AddVerse(code, text, SearchWordsOfVerse(text));
        } else {
            const auto [text, words] = PlantedRow(code, *found);
            writer.AddVerse(code, text, words, StrongsNumbersOfVerse(text));
        }
    }
    writer.Finish();
}

// The word index of the module's words as they now stand, in place of the
// one its writer wrote.
int RewriteWordIndex(sqlite3* connection)
{
    WordIndexBuilder builder;
    sqlite3_stmt* raw = nullptr;
    int result = sqlite3_prepare_v2(connection, "SELECT Code, Words FROM SearchText", -1, &raw,
                                    nullptr);
    const SqliteStatement words(raw);
    // A failed prepare leaves no statement to step, so the result is checked first; the old index
    // then stays and the caller gets the error.
    while (result == SQLITE_OK && sqlite3_step(words.get()) == SQLITE_ROW)
        builder.AddVerse(quint32(sqlite3_column_int64(words.get(), 0)),
                         SqliteColumnText(words.get(), 1));
    // The old index goes before the new one comes in, or words that planting took out of a verse
    // would still lead to it.
    if (result == SQLITE_OK)
        result = sqlite3_exec(connection, "DELETE FROM SearchWordList; DELETE FROM SearchWordVerses",
                              nullptr, nullptr, nullptr);
    return result == SQLITE_OK ? InsertWordIndex(connection, builder.Content()) : result;
}

// Replaces the planted verses of a complete fixture Bible in place: the same
// module a fresh write would give, in a fraction of the time.
void PlantVerses(const QString& path, const FixtureVerses& planted)
{
    sqlite3* raw = nullptr;
    // Without the create flag a missing file is an error, not a new, empty database. SQLite hands
    // back a handle even when the open fails, so the failure surfaces at the first sqlite3_exec
    // below.
    sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    const SqliteConnection connection(raw);
    const auto fail = [&] {
        throw std::runtime_error("Could not plant verses in " + path.toStdString() + ": "
                                 + sqlite3_errmsg(connection.get()));
    };
    const auto prepare = [&](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
            fail();
        return SqliteStatement(statement);
    };
    // Binds the code as ?1 and the value as ?2, as the three statements below number them. The
    // reset lets a statement take new values for the next verse.
    const auto run = [&](sqlite3_stmt* statement, quint32 code, const QString& value) {
        sqlite3_bind_int64(statement, 1, code);
        SqliteBindText(statement, 2, value);
        if (sqlite3_step(statement) != SQLITE_DONE)
            fail();
        sqlite3_reset(statement);
    };
    // A test's module need not survive a power cut.
    if (sqlite3_exec(connection.get(), "PRAGMA synchronous = OFF; BEGIN", nullptr, nullptr, nullptr)
        != SQLITE_OK)
        fail();
    {
        const SqliteStatement text = prepare("UPDATE BibleTable SET Text = ?2 WHERE Code = ?1");
        const SqliteStatement words = prepare("UPDATE SearchText SET Words = ?2 WHERE Code = ?1");
        // The copied Bible has no tags yet, so there are no old ones to delete first. OR IGNORE
        // passes over a row that a uniqueness constraint refuses, so a repeated number need not
        // fail the planting.
        const SqliteStatement tag =
            prepare("INSERT OR IGNORE INTO StrongsTag(Code, Number) VALUES(?1, ?2)");
        for (auto verse = planted.constBegin(); verse != planted.constEnd(); ++verse) {
            const auto [verseText, verseWords] = PlantedRow(verse.key(), verse.value());
            run(text.get(), verse.key(), verseText);
            run(words.get(), verse.key(), verseWords);
            for (const quint32 number : StrongsNumbersOfVerse(verseText))
                run(tag.get(), verse.key(), QString::number(number));
        }
    }
    // COMMIT comes only after the index matches the words. When something throws earlier, the
    // transaction is still open and SQLite rolls it back as the connection closes.
    if (RewriteWordIndex(connection.get()) != SQLITE_OK
        || sqlite3_exec(connection.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail();
}

// A dictionary (Key QString) or lexicon (Key qint64).
template <typename Key>
QString WriteEntries(const QString& path, ModuleKind kind,
                     const QList<std::pair<Key, QString>>& entries)
{
    ModuleWriter writer(kind, path, {QStringLiteral("Fixture"), {}, {}}, FixtureVerifier());
    for (const auto& [key, text] : entries)
        writer.AddEntry(key, text);
    writer.Finish();
    return path;
}

// The unplanted full Bible, written on first use into a folder that lives as
// long as the process.
const QString& CachedFullBible()
{
    // Declared before path, whose initializer writes into it. If that write throws, path stays
    // uninitialized and the next call tries again.
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("Cached.vrd"));
        WriteVerses(file, TotalVerseCount, {});
        return file;
    }();
    return path;
}

} // namespace

FixtureModules::FixtureModules()
{
    qputenv(ModuleDirectoryVariable, m_folder.path().toUtf8());
    qputenv(ModulePasswordVariable, Password().toUtf8());
}

// The body runs before m_folder is destroyed, so the variable is gone before its folder is. Values
// set before the constructor ran are not put back.
FixtureModules::~FixtureModules()
{
    qunsetenv(ModuleDirectoryVariable);
    qunsetenv(ModulePasswordVariable);
}

QString FixtureModules::Path(const QString& code) const
{
    return m_folder.filePath(code + ModuleExtension.toString());
}

std::shared_ptr<const BibleModule> FixtureModules::OpenBible(const QString& code) const
{
    return BibleModule::Open(Path(code), Password());
}

ModuleDatabase FixtureModules::OpenDatabase(const QString& code) const
{
    return ModuleDatabase::Open(Path(code), Password());
}

QString FixtureModules::Password()
{
    // Has to stay the same for the whole process: the cached Bible is written once and its copies
    // are opened by later FixtureModules objects.
    static const QString password = GenerateModulePassword();
    return password;
}

QString FixtureModules::WriteBible(const QString& code, const FixtureVerses& planted)
{
    const QString path = Path(code);
    // QFile::copy does not overwrite, so an earlier module of this code has to go first.
    QFile::remove(path);
    if (!QFile::copy(CachedFullBible(), path))
        throw std::runtime_error("Could not copy the fixture Bible to " + path.toStdString());
    if (!planted.isEmpty())
        PlantVerses(path, planted);
    return path;
}

QString FixtureModules::WriteShortBible(const QString& code, qint64 rows,
                                        const FixtureVerses& planted)
{
    const QString path = Path(code);
    WriteVerses(path, rows, planted);
    return path;
}

QString FixtureModules::WriteDictionary(const QString& code,
                                        const QList<std::pair<QString, QString>>& entries)
{
    return WriteEntries(Path(code), ModuleKind::Dictionary, entries);
}

QString FixtureModules::WriteLexicon(const QString& code,
                                     const QList<std::pair<qint64, QString>>& entries)
{
    return WriteEntries(Path(code), ModuleKind::Lexicon, entries);
}

QString FixtureModules::WriteCommentary(const QString& code,
                                        const QList<FixtureComment>& comments,
                                        const QList<std::pair<quint32, QString>>& introductions)
{
    const QString path = Path(code);
    ModuleWriter writer(ModuleKind::Commentary, path, {QStringLiteral("Fixture"), {}, {}},
                        FixtureVerifier());
    for (const FixtureComment& comment : comments)
        writer.AddComment(comment.verses, comment.text);
    for (const auto& [firstVerse, text] : introductions)
        writer.AddIntroduction(firstVerse, text);
    writer.Finish();
    return path;
}

QString FixtureModules::WriteBytes(const QString& code, const QByteArray& bytes)
{
    const QString path = Path(code);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

QString FixtureModules::MakePipe(const QString& code)
{
    const QString path = Path(code);
    // mkfifo fails when the name is already taken, so the code must be unused.
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        throw std::runtime_error("could not make the pipe " + path.toStdString());
    return path;
}

QString FixtureModules::Execute(const QString& code, const QString& sql)
{
    sqlite3* raw = nullptr;
    sqlite3_open_v2(Path(code).toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    const SqliteConnection connection(raw);
    char* message = nullptr;
    const int result =
        sqlite3_exec(connection.get(), sql.toUtf8().constData(), nullptr, nullptr, &message);
    // message stays null when SQLite gave no text, as after a failed open, and the general text of
    // the result code serves instead. It is copied here because sqlite3_free releases it next.
    const QString failure = QString::fromUtf8(message ? message : sqlite3_errstr(result));
    sqlite3_free(message);
    return result == SQLITE_OK ? QString() : failure;
}

QString FixtureModules::VerseText(quint32 code, const QString& words)
{
    // Code 1001001 gets the label Gen 1:1. Both arguments go in at once, so a percent sign in the
    // words stays as written.
    return QStringLiteral("\\cf1 %1\\cf2 %2").arg(ReferenceLabel(DecodeVerseCode(code)), words);
}

QString FixtureModules::GeneratedWords(quint32 code)
{
    return QStringLiteral("fixture words of %1").arg(code);
}
