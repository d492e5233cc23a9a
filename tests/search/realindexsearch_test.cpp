// The word index of the real modules against a copy of each without it,
// which reads every verse's words as modules made before the index are
// read: typed searches of every kind must find the same verses in both.

#include "core/modules/modulepassword.h"
#include "core/modules/sqlitehandles.h"
#include "core/settings/settings.h"
#include "support/typedsearch.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct RealCase {
    const char* text;
    SearchChoices choices;
};

// The fields are the mode, whether parts of words match, and the first and last book counted from
// 0. So 39 to 65 is the New Testament, and 18 alone is Psalms, book 19 in verse codes.
const SearchChoices Partial = {SearchMode::EveryWord, true, 0, 65};
const SearchChoices Whole = {SearchMode::EveryWord, false, 0, 65};
const SearchChoices Any = {SearchMode::AnyWords, true, 0, 65};
const SearchChoices AnyWhole = {SearchMode::AnyWords, false, 0, 65};
const SearchChoices Phrase = {SearchMode::Phrase, true, 0, 65};
const SearchChoices WholePhrase = {SearchMode::Phrase, false, 0, 65};
const SearchChoices NewTestament = {SearchMode::AnyWords, true, 39, 65};
const SearchChoices Psalms = {SearchMode::EveryWord, false, 18, 18};

class RealIndexSearch : public ::testing::TestWithParam<const char*> {
protected:
    // The settings are static, so the file is read into one object that serves every later call.
    static ModuleKey RealModulesKey()
    {
        static Settings settings(QStringLiteral(VERSORA_TEST_MODULE_DIR "-config/Versora/Versora.ini"));
        return ConfiguredModuleKey(settings);
    }

    // The module and a copy of it without the word index; false when the
    // fixture did not make the module (its SWORD module is not installed).
    bool OpenBoth()
    {
        const QString code = QString::fromUtf8(GetParam());
        const QString path = QStringLiteral(VERSORA_TEST_MODULE_DIR "/%1.vrd").arg(code);
        if (!QFile::exists(path))
            return false;
        // The tables are dropped from a copy in a temporary folder, so the module the other tests
        // share stays as it is.
        const QString copy = m_folder.filePath(code + QStringLiteral(".vrd"));
        EXPECT_TRUE(QFile::copy(path, copy));
        // QFile::copy carries the permissions over, and a read-only copy would refuse the DROP
        // statements.
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        sqlite3* raw = nullptr;
        // Without SQLITE_OPEN_CREATE a missing copy is an error instead of a new, empty database.
        sqlite3_open_v2(copy.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        const SqliteConnection connection(raw);
        // There is no IF EXISTS on purpose of the check: the statement fails when the table is
        // absent, which shows that the module did have an index. Without one, both sides would be
        // read the same way and the comparison would prove nothing.
        EXPECT_EQ(sqlite3_exec(connection.get(), "DROP TABLE SearchWordList", nullptr, nullptr,
                               nullptr),
                  SQLITE_OK)
            << "the module has no word index";
        EXPECT_EQ(sqlite3_exec(connection.get(), "DROP TABLE SearchWordVerses", nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
        m_indexed = BibleModule::Open(path, RealModulesKey());
        m_plain = BibleModule::Open(copy, RealModulesKey());
        return true;
    }

    // Members are destroyed in reverse order, so the modules are released before the folder with
    // the copy is removed.
    QTemporaryDir m_folder;
    std::shared_ptr<const BibleModule> m_indexed;
    std::shared_ptr<const BibleModule> m_plain;
};

// Besides plain words there are pieces that begin inside a word ("ord sai"), single letters and
// very common words, accented and bare spellings, and the characters that LIKE treats specially:
// %, _ and the backslash.
const RealCase Cases[] = {
    {"lord shepherd", Partial},   {"lord shepherd", Whole},     {"lord shepherd", Any},
    {"LORD shepherds", AnyWhole}, {"the lord said", Phrase},    {"the lord said", WholePhrase},
    {"ord sai", Phrase},          {"Lord", Whole},              {"lord's", Whole},
    {"and", Partial},             {"and the", Any},             {"of the lord", WholePhrase},
    {"lord shepherd", NewTestament}, {"shepherd", Psalms},      {"e", Partial},
    {"'s", Partial},              {"-", Partial},               {"señor", Partial},
    {"senor", Whole},             {"el señor dijo", WholePhrase}, {"dios", Whole},
    {"corazón", Partial},         {"unigénito", Whole},         {"jehová", Partial},
    {"a", Partial},               {"y dijo", Phrase},           {"%", Partial},
    {"_", Partial},               {"\\", Partial},              {"a@b", Whole},
};

TEST_P(RealIndexSearch, FindsWhatTheWordsOfEveryVerseFind)
{
    if (!OpenBoth())
        GTEST_SKIP() << GetParam() << " is not installed";
    for (const RealCase& c : Cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        // The lists must agree in order as well as content. A word the translation lacks, such as
        // a Spanish one in the KJV, may give two empty lists, which also agree.
        EXPECT_EQ(FindTypedText(*m_indexed, text, c.choices),
                  FindTypedText(*m_plain, text, c.choices));
    }
}

// Each name is a module's file name without .vrd and gives a test of its own, so a missing module
// skips only that one.
INSTANTIATE_TEST_SUITE_P(Modules, RealIndexSearch, ::testing::Values("KJV", "WEB", "SpaRV"));

} // namespace
