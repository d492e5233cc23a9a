/*
 * Checks that a catalogue is built from names alone: the fixture creates empty files, and a listed
 * code counts as installed once its name with the module extension exists. The folder reaches the
 * library only through the environment variable, so SetUp has to set it before a catalogue is
 * built. The variable is read anew at each call, as the test that changes it midway shows.
 */
#include "core/library/modulecatalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A module folder named by VERSORA_MODULE_DIR, with the given entries in it.
class ModuleFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv(ModuleDirectoryVariable, m_folder.path().toUtf8());
    }
    void TearDown() override
    {
        // Without this a later test in the same process would still be pointed at the folder of a
        // finished one.
        qunsetenv(ModuleDirectoryVariable);
    }

    void AddFile(const QString& name)
    {
        QFile file(m_folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Made anew for each test and deleted with its contents when the test object goes, which is
    // after TearDown.
    QTemporaryDir m_folder;
};

TEST_F(ModuleFolder, ListsOnlyInstalledModulesInListOrder)
{
    AddFile(QStringLiteral("Webster.vrd"));
    AddFile(QStringLiteral("WEB.vrd"));
    AddFile(QStringLiteral("Greek.vrd"));
    AddFile(QStringLiteral("Hebrew.vrd"));
    AddFile(QStringLiteral("web.vrd.bak"));
    ModuleCatalogue translations;
    ModuleCatalogue dictionaries;
    BuildModuleCatalogue(TranslationList, ModuleKind::Bible, translations);
    BuildModuleCatalogue(DictionaryList, ModuleKind::Dictionary, dictionaries);
    // Webster was created first but WEB comes first in the list. Greek and Hebrew belong to
    // neither list, and the .bak file does not end in the extension.
    EXPECT_EQ(translations.Codes(), (QStringList{"WEB", "Webster"}));
    EXPECT_EQ(translations.LongNames(), (QStringList{"World English Bible", "Webster Bible"}));
    EXPECT_EQ(translations.Count(), 2);
    EXPECT_EQ(dictionaries.Count(), 0);
}

TEST_F(ModuleFolder, AllTenTranslationsComeInListOrderWhateverTheirCreationOrder)
{
    // Created back to front, so a catalogue in order of creation would fail.
    for (auto it = TranslationList.rbegin(); it != TranslationList.rend(); ++it)
        AddFile(it->code.toString() + ModuleExtension.toString());
    ModuleCatalogue translations;
    BuildModuleCatalogue(TranslationList, ModuleKind::Bible, translations);
    // An ASSERT, because with fewer entries the loop below would read past the end and throw.
    ASSERT_EQ(translations.Count(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(translations.Code(i), TranslationList[i].code);
}

TEST_F(ModuleFolder, AFolderWithAModuleNameCountsAsInstalled)
{
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("KJV.vrd")));
    ModuleCatalogue translations;
    BuildModuleCatalogue(TranslationList, ModuleKind::Bible, translations);
    EXPECT_EQ(translations.Codes(), QStringList{"KJV"});
}

TEST_F(ModuleFolder, ReadingPastTheLastEntryThrows)
{
    AddFile(QStringLiteral("Smith.vrd"));
    ModuleCatalogue dictionaries;
    BuildModuleCatalogue(DictionaryList, ModuleKind::Dictionary, dictionaries);
    EXPECT_EQ(dictionaries.LongName(0), QStringLiteral("Smith's Bible Dictionary"));
    // With one entry, 0 is the only valid index: 1 is the first past the end.
    EXPECT_THROW((void)dictionaries.Code(1), std::out_of_range);
    EXPECT_THROW((void)dictionaries.LongName(-1), std::out_of_range);
}

TEST_F(ModuleFolder, FollowsTheModuleDirectoryVariableAndFormsModulePaths)
{
    EXPECT_EQ(FirstModuleFolder(), m_folder.path());
    EXPECT_EQ(ModulePath(QStringLiteral("KJV")), m_folder.path() + QStringLiteral("/KJV.vrd"));
    qputenv(ModuleDirectoryVariable, "/somewhere/else");
    EXPECT_EQ(FirstModuleFolder(), QStringLiteral("/somewhere/else"));
    EXPECT_EQ(ModulePath(QStringLiteral("KJV")), QStringLiteral("/somewhere/else/KJV.vrd"));
}

TEST(ProgramDirectory, IsTheFolderOfTheRunningProgramByDefault)
{
    // This test has no fixture, so it clears the variable itself. The check below relies on the
    // test program being called core_tests.
    qunsetenv(ModuleDirectoryVariable);
    EXPECT_TRUE(QFileInfo::exists(FirstModuleFolder() + QStringLiteral("/core_tests")));
}

} // namespace
