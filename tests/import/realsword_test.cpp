// The further modules that versora-tool makes of Debian's SWORD modules
// (imported by the RealModules fixture) against what libsword and diatheke
// read from those SWORD modules themselves.

#include "core/scripture/canon.h"
#include "core/scripture/osisreference.h"
#include "core/search/searchfolding.h"
#include "tools/import/crossreferences.h"
#include "rtftext.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <listkey.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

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

// What `diatheke -f FORMAT` prints for a verse, without its "Book c:v: "
// and the module's name after it; SWORD_PATH names the SWORD folder when
// it is not empty.
QString DiathekeVerse(const QString& module, const QString& key,
                      const QString& format = u"plain"_s, const QString& swordPath = {})
{
    QProcess diatheke;
    if (!swordPath.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"SWORD_PATH"_s, swordPath);
        diatheke.setProcessEnvironment(environment);
    }
    diatheke.start(u"diatheke"_s, {u"-b"_s, module, u"-f"_s, format, u"-k"_s, key});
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

// A SWORD folder of this test alone with the three commentaries, in which
// MHCC's conf names the driver its index files have (zCom, where Debian
// 12's says zCom4), as the importer reads it; Debian's own folder is left
// as it is.
class CorrectedSwordFolder {
public:
    CorrectedSwordFolder()
    {
        QDir folder(m_folder.path());
        folder.mkpath(u"mods.d"_s);
        QFile::link(u"/usr/share/sword/modules"_s, folder.filePath(u"modules"_s));
        for (const QString& conf : {u"mhcc.conf"_s, u"scofield.conf"_s, u"tdavid.conf"_s}) {
            QFile original(u"/usr/share/sword/mods.d/"_s + conf);
            QFile copy(folder.filePath(u"mods.d/"_s + conf));
            if (!original.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly))
                continue;
            QByteArray text = original.readAll();
            if (conf == u"mhcc.conf")
                text.replace("ModDrv=zCom4", "ModDrv=zCom");
            copy.write(text);
        }
    }

    [[nodiscard]] QString Path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

// The comment the module stores for a verse, with the first and last verse
// it covers; an empty text when there is none.
struct StoredComment {
    QString text;
    qint64 first = 0;
    qint64 last = 0;
};

StoredComment StoredCommentOf(const QString& code, quint32 verse)
{
    sqlite3* raw = nullptr;
    sqlite3_open_v2(ModulePath(code).toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(raw, sqlite3_close);
    const QByteArray sql =
        "select Text, (select min(Code) from CommentaryVerse where Entry = Covered.Entry), "
        "(select max(Code) from CommentaryVerse where Entry = Covered.Entry) "
        "from CommentaryVerse as Covered join CommentaryTable on CommentaryTable.Code = "
        "Covered.Entry where Covered.Code = " + QByteArray::number(verse);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(raw, sql.constData(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(raw);
        return {};
    }
    StoredComment comment;
    if (sqlite3_step(statement) == SQLITE_ROW)
        comment = {QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))),
                   sqlite3_column_int64(statement, 1), sqlite3_column_int64(statement, 2)};
    sqlite3_finalize(statement);
    return comment;
}

// The stored words, without the tags of references and Strong's numbers,
// which diatheke shows as the module wrote them and not at all.
QStringList StoredWords(const QString& rtf)
{
    static const QRegularExpression tags(u"\\{[A-Za-z0-9]+-\\d+-\\d+\\}|<\\d+>"_s);
    return Words(RenderRtfFragment(rtf).value_or(u"(not valid RTF)"_s).remove(tags));
}

// The words of `plain`, an entry's plain text, without the written form of
// each reference (read from `raw`, its markup), which the stored comment
// shows as a tag. The same words may stand in the text as well ("Psalms
// 119:35" as a heading and as a reference), so each reference's words are
// taken where the raw markup puts them, or as near to that as they are found.
QStringList WordsWithoutReferences(const QString& plain, const QString& raw)
{
    static const QRegularExpression reference(u"<reference\\b[^>]*>(.*?)</reference>"_s);
    static const QRegularExpression markup(u"<[^>]*>|&[a-z]+;"_s);
    const auto wordsOfMarkup = [](QString text) { return Words(text.replace(markup, u" "_s)); };
    QStringList words = Words(plain);
    qsizetype wordsBefore = 0; // the words kept before the reference
    qsizetype position = 0;
    for (const QRegularExpressionMatch& match : reference.globalMatch(raw)) {
        const QStringList written = wordsOfMarkup(match.captured(1));
        wordsBefore += wordsOfMarkup(raw.mid(position, match.capturedStart() - position)).size();
        position = match.capturedEnd();
        const qsizetype expected = wordsBefore;
        const auto writtenAt = [&](qsizetype at) {
            if (at < 0 || written.isEmpty() || at + written.size() > words.size())
                return false;
            for (qsizetype i = 0; i < written.size(); ++i) {
                if (words[at + i] != written[i])
                    return false;
            }
            return true;
        };
        qsizetype nearest = -1;
        for (qsizetype distance = 0; nearest < 0 && distance <= words.size(); ++distance) {
            if (writtenAt(expected - distance))
                nearest = expected - distance;
            else if (writtenAt(expected + distance))
                nearest = expected + distance;
        }
        if (nearest >= 0)
            words.remove(nearest, written.size());
    }
    return words;
}

// diatheke's words of a verse, without the written form of its references.
QStringList DiathekeWordsWithoutReferences(const QString& module, const QString& key,
                                           const QString& swordPath)
{
    return WordsWithoutReferences(DiathekeVerse(module, key, u"plain"_s, swordPath),
                                  DiathekeVerse(module, key, u"internal"_s, swordPath));
}

// The raw entry libsword reads for a verse of the module.
QByteArray RawEntry(sword::SWModule& module, const sword::VerseKey& verse)
{
    module.setKey(verse);
    return QByteArray(module.getRawEntry()).trimmed();
}

Reference ReferenceOf(const sword::VerseKey& verse)
{
    return ReadOsisReference(QString::fromUtf8(verse.getOSISRef())).value_or(Reference{0, 0, 0});
}

// The verses around `verse` whose raw entry is the same as its own: the
// passage libsword gives one comment.
std::pair<Reference, Reference> SameEntryAround(sword::SWModule& module, const QString& key)
{
    std::unique_ptr<sword::VerseKey> verse(static_cast<sword::VerseKey*>(module.createKey()));
    verse->setIntros(false);
    verse->setText(key.toUtf8().constData());
    const QByteArray entry = RawEntry(module, *verse);
    std::pair<Reference, Reference> span{ReferenceOf(*verse), ReferenceOf(*verse)};
    for (const bool backwards : {true, false}) {
        std::unique_ptr<sword::VerseKey> next(static_cast<sword::VerseKey*>(verse->clone()));
        // No comment of these modules covers more than a chapter's verses.
        for (int step = 0; step < 200; ++step) {
            if (backwards)
                next->decrement();
            else
                next->increment();
            if (next->popError() || RawEntry(module, *next) != entry)
                break;
            (backwards ? span.first : span.second) = ReferenceOf(*next);
        }
    }
    return span;
}

// A table of verses of each commentary against diatheke and libsword: a
// verse inside a comment on a passage (Matthew Henry's on John 3:1-8, read
// through the corrected conf), the first verse of a book, verses without a
// comment, a note with references and a Strong's number (Scofield), a
// Psalm's title and overview (Treasury of David).
TEST(RealCommentaries, CommentsAsDiathekeAndLibswordReadThem)
{
    const CorrectedSwordFolder corrected;
    sword::SWMgr manager(corrected.Path().toUtf8().constData());
    const struct {
        const char* code;
        const char* key;
        Reference verse;
    } cases[] = {
        {"MHCC", "John 3:5", {43, 3, 5}},    {"MHCC", "John 3:16", {43, 3, 16}},
        {"MHCC", "Genesis 1:1", {1, 1, 1}},  {"MHCC", "Romans 8:28", {45, 8, 28}},
        {"Scofield", "John 3:16", {43, 3, 16}}, {"Scofield", "Genesis 1:2", {1, 1, 2}},
        {"TDavid", "Psalms 23:1", {19, 23, 1}}, {"TDavid", "Psalms 23:2", {19, 23, 2}},
        {"TDavid", "Psalms 119:1", {19, 119, 1}},
    };
    for (const auto& test : cases) {
        const QString code = QString::fromUtf8(test.code);
        const QString key = QString::fromUtf8(test.key);
        SCOPED_TRACE((code + u' ' + key).toStdString());
        if (!QFile::exists(ModulePath(code)))
            continue;
        sword::SWModule* module = manager.getModule(test.code);
        ASSERT_NE(module, nullptr);
        const StoredComment stored = StoredCommentOf(code, EncodeVerseCode(test.verse));
        const QStringList expected = DiathekeWordsWithoutReferences(code, key, corrected.Path());
        EXPECT_EQ(StoredWords(stored.text), expected)
            << StoredWords(stored.text).join(u' ').toStdString() << "\n"
            << expected.join(u' ').toStdString();
        if (expected.isEmpty())
            continue;
        const auto [first, last] = SameEntryAround(*module, key);
        EXPECT_EQ(DecodeVerseCode(quint32(stored.first)), first);
        EXPECT_EQ(DecodeVerseCode(quint32(stored.last)), last);
    }
}

// What the commentary keys to no verse, as libsword reads it with intros on
// (diatheke reads no such key), against the introduction stored before the
// first verse of the book: Scofield's introduction to Judges, which it keys
// to chapter 1; Spurgeon's Preface, which Treasury of David keys to the book
// of Psalms, so that it stands before Psalm 1 (the psalms are its only
// book); and Matthew Henry's introduction to Jude, read through the
// corrected conf, whose bare "Jude" heading at the book's own key is not
// kept.
TEST(RealCommentaries, IntroductionsAsLibswordReadsThem)
{
    const CorrectedSwordFolder corrected;
    sword::SWMgr manager(corrected.Path().toUtf8().constData());
    const struct {
        const char* code;
        const char* key;
        Reference firstVerse;
        const char* opening; // the first words kept
    } cases[] = {
        {"Scofield", "Judges 1:0", {7, 1, 1}, "Book Introduction Judges"},
        {"TDavid", "Psalms 0:0", {19, 1, 1}, "Preface My Preface"},
        {"MHCC", "Jude 1:0", {65, 1, 1}, "This epistle is addressed"},
    };
    for (const auto& test : cases) {
        const QString code = QString::fromUtf8(test.code);
        SCOPED_TRACE((code + u' ' + QString::fromUtf8(test.key)).toStdString());
        if (!QFile::exists(ModulePath(code)))
            continue;
        sword::SWModule* module = manager.getModule(test.code);
        ASSERT_NE(module, nullptr);
        std::unique_ptr<sword::VerseKey> key(static_cast<sword::VerseKey*>(module->createKey()));
        key->setIntros(true);
        key->setText(test.key);
        module->setKey(*key);
        const QString raw = QString::fromUtf8(module->getRawEntry());
        const QStringList expected =
            WordsWithoutReferences(QString::fromUtf8(module->stripText()), raw);
        const QString stored =
            QueryText(code, "select Text from CommentaryIntroduction where Code = "
                                + QByteArray::number(EncodeVerseCode(test.firstVerse)));
        EXPECT_EQ(StoredWords(stored), expected)
            << StoredWords(stored).join(u' ').toStdString() << "\n"
            << expected.join(u' ').toStdString();
        EXPECT_TRUE(StoredWords(stored).join(u' ').startsWith(QString::fromUtf8(test.opening)))
            << StoredWords(stored).join(u' ').toStdString();
    }
}

// Every reference of a stored comment points at a verse the module names:
// its tags are, in order, the first verse of every reference that libsword
// reads in the raw entry's osisRef attributes, Scofield's "jud" read as
// Judges (Hebrews 1:4 cites Judges 2:1 so).
TEST(RealCommentaries, ReferencesPointAtTheVersesTheModuleNames)
{
    const CorrectedSwordFolder corrected;
    static const QRegularExpression osisRef(u"osisRef=\"([^\"]*)\""_s);
    static const QRegularExpression workPrefix(u"^\\w+:"_s);
    static const QRegularExpression tag(u"\\{([A-Za-z0-9]+)-(\\d+)-(\\d+)\\}"_s);
    const struct {
        const char* code;
        const char* key;
        Reference verse;
    } cases[] = {
        {"Scofield", "John 3:16", {43, 3, 16}},
        {"MHCC", "Genesis 1:3", {1, 1, 3}},
        {"TDavid", "Psalms 23:1", {19, 23, 1}},
        {"Scofield", "Hebrews 1:4", {58, 1, 4}},
    };
    for (const auto& test : cases) {
        const QString code = QString::fromUtf8(test.code);
        SCOPED_TRACE((code + u' ' + QString::fromUtf8(test.key)).toStdString());
        if (!QFile::exists(ModulePath(code)))
            continue;
        const QString raw =
            DiathekeVerse(code, QString::fromUtf8(test.key), u"internal"_s, corrected.Path());
        QStringList named;
        for (const QRegularExpressionMatch& match : osisRef.globalMatch(raw)) {
            sword::VerseKey parser;
            sword::ListKey verses = parser.parseVerseList(
                WithJudgesSpelledOut(match.captured(1)).remove(workPrefix).toUtf8().constData(), "",
                true);
            // "Luke.15.4;Luke.15.6", "Isa.53.1-Isa.53.6": each by its first verse.
            const QString list = QString::fromUtf8(verses.getOSISRefRangeText());
            for (const QString& range : list.split(u';', Qt::SkipEmptyParts)) {
                if (const auto first = ReadOsisReference(range.section(u'-', 0, 0)))
                    named << OsisReference(*first);
            }
        }
        QStringList tagged;
        const QString shown =
            RenderRtfFragment(StoredCommentOf(code, EncodeVerseCode(test.verse)).text).value_or(QString());
        for (const QRegularExpressionMatch& match : tag.globalMatch(shown))
            tagged << match.captured(1) + u'.' + match.captured(2) + u'.' + match.captured(3);
        EXPECT_FALSE(named.isEmpty());
        EXPECT_EQ(tagged, named) << tagged.join(u' ').toStdString();
        if (test.verse.book == 58) {
            EXPECT_TRUE(tagged.contains(u"Judg.2.1"_s)) << tagged.join(u' ').toStdString();
        }
    }
}

} // namespace
