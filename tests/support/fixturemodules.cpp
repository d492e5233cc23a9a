#include "support/fixturemodules.h"

#include "data/connectionstring.h"
#include "data/modulepassword.h"
#include "data/sqlitehandles.h"
#include "scripture/canon.h"
#include "scripture/canonsequence.h"
#include "scripture/modulecatalogue.h"
#include "search/searchwords.h"
#include "tools/modulewriter/modulewriter.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace {

const PasswordVerifier& FixtureVerifier()
{
    static const PasswordVerifier verifier = MakePasswordVerifier(FixtureModules::Password());
    return verifier;
}

// What a reader would not see of planted RTF: control words, escaped and
// grouping braces, Strong's numbers. Enough for the text tests plant.
QString VisibleWords(const QString& text)
{
    static const QRegularExpression markup(
        QStringLiteral(R"(\\[A-Za-z]+-?\d* ?|\\[{}\\]|[{}]|<\d+>)"));
    return QString(text).remove(markup);
}

void WriteVerses(const QString& path, qint64 rows, const FixtureVerses& planted)
{
    ModuleWriter writer(ModuleKind::Bible, path, {QStringLiteral("Fixture"), {}}, FixtureVerifier());
    const std::vector<quint32>& canon = CanonVerseCodes();
    const qint64 count = std::min<qint64>(rows, qint64(canon.size()));
    for (qint64 i = 0; i < count; ++i) {
        const quint32 code = canon[size_t(i)];
        const auto found = planted.constFind(code);
        if (found == planted.constEnd()) {
            const QString words = FixtureModules::GeneratedWords(code);
            writer.AddVerse(code, FixtureModules::VerseText(code, words), NormalizeSearchWords(words));
        } else {
            writer.AddVerse(code, FixtureModules::VerseText(code, found->text),
                            found->words.value_or(NormalizeSearchWords(VisibleWords(found->text))));
        }
    }
    writer.Finish();
}

// The unplanted full Bible, written on first use into a folder that lives as
// long as the process.
const QString& CachedFullBible()
{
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
    ResetProgramDirectoryCache();
}

FixtureModules::~FixtureModules()
{
    qunsetenv(ModuleDirectoryVariable);
    qunsetenv(ModulePasswordVariable);
    ResetProgramDirectoryCache();
}

QString FixtureModules::Path(const QString& code) const
{
    return m_folder.filePath(code + ModuleExtension.toString());
}

QString FixtureModules::ConnectionString(const QString& code) const
{
    return ModuleConnectionString(Path(code), Password());
}

QString FixtureModules::Password()
{
    static const QString password = GenerateModulePassword();
    return password;
}

QString FixtureModules::WriteBible(const QString& code, const FixtureVerses& planted)
{
    if (!planted.isEmpty())
        return WriteShortBible(code, TotalVerseCount, planted);
    const QString path = Path(code);
    QFile::remove(path);
    QFile::copy(CachedFullBible(), path);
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
    const QString path = Path(code);
    ModuleWriter writer(ModuleKind::Dictionary, path, {code, {}}, FixtureVerifier());
    for (const auto& [headword, text] : entries)
        writer.AddEntry(headword, text);
    writer.Finish();
    return path;
}

QString FixtureModules::WriteLexicon(const QString& code,
                                     const QList<std::pair<qint64, QString>>& entries)
{
    const QString path = Path(code);
    ModuleWriter writer(ModuleKind::Lexicon, path, {code, {}}, FixtureVerifier());
    for (const auto& [number, text] : entries)
        writer.AddEntry(number, text);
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

QString FixtureModules::Execute(const QString& code, const QString& sql)
{
    sqlite3* raw = nullptr;
    sqlite3_open_v2(Path(code).toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    const SqliteConnection connection(raw);
    char* message = nullptr;
    const int result =
        sqlite3_exec(connection.get(), sql.toUtf8().constData(), nullptr, nullptr, &message);
    const QString failure = QString::fromUtf8(message ? message : sqlite3_errstr(result));
    sqlite3_free(message);
    return result == SQLITE_OK ? QString() : failure;
}

QString FixtureModules::VerseText(quint32 code, const QString& words)
{
    return QStringLiteral("\\cf1 %1\\cf2 %2").arg(ReferenceLabel(DecodeVerseCode(code)), words);
}

QString FixtureModules::GeneratedWords(quint32 code)
{
    return QStringLiteral("fixture words of %1").arg(code);
}
