// The further modules that versora-tool makes of Debian's SWORD modules
// (imported by the RealModules fixture) against what libsword and diatheke
// read from those SWORD modules themselves.

#include "core/scripture/canon.h"
#include "core/search/searchfolding.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <swmgr.h>
#include <swmodule.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString ModulePath(const QString& code)
{
    return QStringLiteral(VERSORA_TEST_MODULE_DIR "/%1.vrd").arg(code);
}

// The first column of the first row `sql` gives, as text.
QString QueryText(const QString& code, const QByteArray& sql)
{
    sqlite3* raw = nullptr;
    sqlite3_open_v2(ModulePath(code).toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(raw, sqlite3_close);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(raw, sql.constData(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql.toStdString() << ": " << sqlite3_errmsg(raw);
        return {};
    }
    QString text;
    if (sqlite3_step(statement) == SQLITE_ROW)
        text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return text;
}

// The words of a text, its punctuation and spacing aside.
QStringList Words(const QString& text)
{
    static const QRegularExpression separators(u"[^\\w]+"_s,
                                               QRegularExpression::UseUnicodePropertiesOption);
    return text.split(separators, Qt::SkipEmptyParts);
}

// What `diatheke -f plain` prints for a verse, without its "Book c:v: "
// and the module's name after it.
QString DiathekeVerse(const QString& module, const QString& key)
{
    QProcess diatheke;
    diatheke.start(u"diatheke"_s, {u"-b"_s, module, u"-f"_s, u"plain"_s, u"-k"_s, key});
    if (!diatheke.waitForFinished(60000) || diatheke.exitCode() != 0) {
        ADD_FAILURE() << "diatheke did not run for " << key.toStdString();
        return {};
    }
    QString output = QString::fromUtf8(diatheke.readAllStandardOutput());
    output = output.left(output.lastIndexOf(u'('));
    return output.mid(output.indexOf(u": "_s) + 2);
}

#define SKIP_UNLESS_IMPORTED(code)                                                           \
    if (!QFile::exists(ModulePath(code)))                                                    \
    GTEST_SKIP() << "the SWORD module of " << (code).toStdString() << " is not installed"

// SpaRV declares the KJV versification, so libsword places each verse in the
// slot of its number. The Spanish numbering differs in a few chapters: there
// a verse stands in the slot of its own number (Numbers 30:1 holds the KJV's
// 29:40), a chapter's overflow is joined in its last slot (Job 39:30) and a
// slot the Spanish text lacks holds the label alone (Job 38:39), as diatheke
// shows them.
TEST(RealSpaRV, VersesAsDiathekeReadsThem)
{
    SKIP_UNLESS_IMPORTED(u"SpaRV"_s);
    const struct {
        const char* key;
        Reference reference;
        const char* accented; // a word whose accent must survive
    } cases[] = {
        {"John 3:16", {43, 3, 16}, "unigénito"},
        {"Genesis 1:2", {1, 1, 2}, "vacía"},
        {"Numbers 30:1", {4, 30, 1}, "MOISÉS"},
        {"Job 39:30", {18, 39, 30}, "águila"},
        {"Job 38:39", {18, 38, 39}, ""},
        {"Psalms 23:1", {19, 23, 1}, "JEHOVÁ"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.key);
        const QByteArray code = QByteArray::number(EncodeVerseCode(testCase.reference));
        const QString words = QueryText(u"SpaRV"_s, "select Words from SearchText where Code = " + code);
        const QString shown = QueryText(u"SpaRV"_s, "select Text from BibleTable where Code = " + code);
        const QString expected = DiathekeVerse(u"spaRV1909eb"_s, QString::fromUtf8(testCase.key));
        // The search words are kept folded; the shown text keeps the accents.
        EXPECT_EQ(Words(words), Words(FoldForSearch(expected))) << words.toStdString();
        EXPECT_TRUE(shown.contains(QString::fromUtf8(testCase.accented))) << shown.toStdString();
    }
}

// Every headword of the SWORD module became one entry.
TEST(RealNaves, HasAnEntryForEveryKeyOfTheSwordModule)
{
    SKIP_UNLESS_IMPORTED(u"Naves"_s);
    sword::SWMgr manager;
    sword::SWModule* nave = manager.getModule("Nave");
    ASSERT_NE(nave, nullptr);
    QSet<QByteArray> keys;
    for (nave->setPosition(sword::TOP); !nave->popError(); nave->increment())
        keys.insert(QByteArray(nave->getKeyText()));
    ASSERT_GT(keys.size(), 5000);
    EXPECT_EQ(QueryText(u"Naves"_s, "select count(*) from DictionaryTable").toLongLong(),
              keys.size());
    EXPECT_EQ(QueryText(u"Naves"_s, "select count(distinct Code) from DictionaryTable").toLongLong(),
              keys.size());
}

} // namespace
