/*
 * Checks where module files are looked for and which codes may name one. The search tests set
 * environment variables for as long as a test lives, build a temporary program folder, and compare
 * the resulting folder list with exact paths. The lookup tests put empty files into three numbered
 * folders and ask which path is found. The order of the folder list links the two parts, because
 * an earlier folder hides a later one. The last test needs no files, since a code is judged as
 * text alone.
 */
#include "core/library/modulefolders.h"

#include "core/library/installation.h"
#include "core/library/modulecatalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Sets an environment variable, or unsets it for nothing, while it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<QString>& value) : m_name(name)
    {
        // A variable that was not set leaves m_old empty, so the destructor removes it again
        // instead of leaving it set to an empty string.
        if (qEnvironmentVariableIsSet(name))
            m_old = qEnvironmentVariable(name);
        // This has to come after the old value is read, or there would be nothing left to restore.
        Set(value);
    }
    ~ScopedVariable() { Set(m_old); }
    // A copy would restore the variable a second time, when its own life ends.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const std::optional<QString>& value)
    {
        if (value)
            qputenv(m_name, value->toLocal8Bit());
        else
            qunsetenv(m_name);
    }

    // Just the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* m_name;
    std::optional<QString> m_old;
};

void Touch(const QString& path)
{
    // Opening a file for writing does not create its folders, so they are made first. A failed
    // ASSERT returns from Touch alone, and the test that called it carries on.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// A temporary prefix with a bin folder, installed (with the desktop entry an
// install puts beside it) or not.
class Prefix {
public:
    explicit Prefix(bool installed)
    {
        QDir().mkpath(Bin());
        if (installed) {
            Touch(QDir(Bin()).filePath(DataDirectoryFromBinDirectory() + QStringLiteral("/applications/") +
                                       ApplicationId() + QStringLiteral(".desktop")));
        }
    }
    [[nodiscard]] QString Bin() const { return m_root.filePath(QStringLiteral("bin")); }
    [[nodiscard]] QString Path(const QString& relative) const { return m_root.filePath(relative); }

private:
    // The folder is deleted with this object, so a Prefix must live as long as its paths are in
    // use.
    QTemporaryDir m_root;
};

class SearchedFolders : public ::testing::Test {
protected:
    // These values stand before a test body runs. A test that needs others declares its own
    // ScopedVariable, which is destroyed first and so puts these back before the fixture restores
    // the real environment.
    ScopedVariable m_moduleDirectory{ModuleDirectoryVariable, std::nullopt};
    ScopedVariable m_dataHome{"XDG_DATA_HOME", QStringLiteral("/home/reader/data")};
    ScopedVariable m_dataDirs{"XDG_DATA_DIRS", QStringLiteral("/opt/share:/usr/share")};
};

TEST_F(SearchedFolders, ABuildTreeOrPortableFolderLooksInItsOwnFolderAlone)
{
    const Prefix portable(false);
    EXPECT_FALSE(IsInstalledProgramDirectory(portable.Bin()));
    EXPECT_EQ(SearchedModuleFolders(portable.Bin()), QStringList{portable.Bin()});
}

TEST_F(SearchedFolders, AnInstalledProgramLooksInTheUsersFolderThenTheSystemFolders)
{
    const Prefix installed(true);
    EXPECT_TRUE(IsInstalledProgramDirectory(installed.Bin()));
    // The colon in XDG_DATA_DIRS separates two folders, which keep their order after the user's.
    // Note the capital in the user's path and the small letter in the system ones.
    EXPECT_EQ(SearchedModuleFolders(installed.Bin()),
              (QStringList{"/home/reader/data/Versora/modules", "/opt/share/versora/modules",
                           "/usr/share/versora/modules"}));
}

TEST_F(SearchedFolders, WithoutXdgVariablesTheStandardFoldersAreSearched)
{
    const Prefix installed(true);
    // HOME is the base of the fallback for the unset XDG_DATA_HOME: /home/reader gives
    // /home/reader/.local/share.
    const ScopedVariable home("HOME", QStringLiteral("/home/reader"));
    const ScopedVariable noDataHome("XDG_DATA_HOME", std::nullopt);
    const ScopedVariable noDataDirs("XDG_DATA_DIRS", std::nullopt);
    EXPECT_EQ(SearchedModuleFolders(installed.Bin()),
              (QStringList{"/home/reader/.local/share/Versora/modules",
                           "/usr/local/share/versora/modules", "/usr/share/versora/modules"}));
}

TEST_F(SearchedFolders, TheModuleVariableReplacesEveryFolderInstalledOrNot)
{
    const ScopedVariable configured(ModuleDirectoryVariable, QStringLiteral("/srv/modules"));
    for (const bool installed : {false, true}) {
        const Prefix prefix(installed);
        EXPECT_EQ(SearchedModuleFolders(prefix.Bin()), QStringList{"/srv/modules"}) << installed;
    }
}

TEST_F(SearchedFolders, OnlyTheDesktopEntryBesideTheBinFolderMarksAnInstall)
{
    // A desktop entry of another name, or ours in the program's own folder,
    // is no install.
    const Prefix other(false);
    // Right place, wrong name: share lies beside bin.
    Touch(other.Path(QStringLiteral("share/applications/org.example.Other.desktop")));
    const Prefix inside(false);
    // Right name, wrong place: the entry lies in bin/share/applications.
    Touch(QDir(inside.Bin()).filePath(QStringLiteral("share/applications/") + ApplicationId() +
                                      QStringLiteral(".desktop")));
    EXPECT_FALSE(IsInstalledProgramDirectory(other.Bin()));
    EXPECT_FALSE(IsInstalledProgramDirectory(inside.Bin()));
    EXPECT_FALSE(IsInstalledProgramDirectory(QString()));
}

// The user's, a local and a system folder, each with its own modules.
class ThreeFolders : public ::testing::Test {
protected:
    [[nodiscard]] QString Folder(int index) const { return m_root.filePath(QString::number(index)); }
    [[nodiscard]] QStringList Folders() const { return {Folder(0), Folder(1), Folder(2)}; }
    // The files are empty, because finding a module here depends on its file being present and not
    // on its contents.
    void Add(int index, const QString& code) { Touch(ModulePath(Folder(index), code)); }

    QTemporaryDir m_root;
};

TEST_F(ThreeFolders, TheFirstFolderThatHasAModuleWinsForEveryKind)
{
    // KJV goes into folder 2 before folder 0 and is still expected from 0, so the order of
    // creation has no say. Easton lies in 1 and 2 and is expected from 1.
    Add(2, QStringLiteral("KJV"));
    Add(0, QStringLiteral("KJV"));
    Add(2, QStringLiteral("WEB"));
    Add(1, QStringLiteral("Easton"));
    Add(2, QStringLiteral("Easton"));
    Add(1, QStringLiteral("Greek"));
    Add(0, QStringLiteral("Hebrew"));
    Add(2, QStringLiteral("Hebrew"));
    const struct {
        const char* code;
        int folder;
    } cases[] = {{"KJV", 0}, {"WEB", 2}, {"Easton", 1}, {"Greek", 1}, {"Hebrew", 0}};
    for (const auto& expected : cases) {
        EXPECT_EQ(FindModuleFile(Folders(), QString::fromLatin1(expected.code)),
                  ModulePath(Folder(expected.folder), QString::fromLatin1(expected.code)))
            << expected.code;
    }
}

TEST_F(ThreeFolders, AModuleNoFolderHasWouldLieInTheFirst)
{
    Add(1, QStringLiteral("WEB"));
    // A returned path is no proof that the file exists: KJV lies in no folder, yet the answer is
    // its path in folder 0.
    EXPECT_EQ(FindModuleFile(Folders(), QStringLiteral("KJV")), ModulePath(Folder(0), QStringLiteral("KJV")));
    EXPECT_EQ(FindModuleFile({}, QStringLiteral("KJV")), QStringLiteral("/KJV.vrd"));
}

// What the importer accepts as CODE, the search as its module, and the
// catalogue as the name of a further module's file.
TEST(PlainModuleCode, IsAFileNameOfLettersDigitsHyphensAndUnderscores)
{
    // Dots and separators are refused, so a code joined to a folder names a file directly inside
    // it. The code with a trailing newline is listed because a pattern ending in $ can match just
    // before one.
    const struct {
        const char* code;
        bool plain;
    } cases[] = {
        {"KJV", true},          {"SpaRV", true},         {"Naves", true},
        {"my_bible-2", true},   {"-", true},             {"", false},
        {".", false},           {"..", false},           {"../KJV", false},
        {"a/b", false},         {"/KJV", false},         {"a\\b", false},
        {"two words", false},   {"KJV.vrd", false},      {"KJV\n", false},
        {"Reina\u00e1", false},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(IsPlainModuleCode(QString::fromUtf8(testCase.code)), testCase.plain) << testCase.code;
    // The limit is inclusive: 64 characters pass and 65 do not.
    EXPECT_FALSE(IsPlainModuleCode(QStringLiteral("x").repeated(65)));
    EXPECT_TRUE(IsPlainModuleCode(QStringLiteral("x").repeated(64)));
    // The length is given because the view would otherwise stop at the null and hold a plain "x",
    // which is accepted.
    EXPECT_FALSE(IsPlainModuleCode(QStringView(u"x\0y", 3)));
}

} // namespace
