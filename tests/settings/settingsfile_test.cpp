/*
 * Runs the settings against a real file in a temporary configuration folder: creating the folder,
 * finding it already there, failing to create it, and reading a file edited by hand. The fixture
 * redirects the folder through the environment, so Settings::InConfigFolder must be called inside
 * a test body, after SetUp has run.
 */
#include "core/settings/settings.h"
#include "core/style/stylesheet.h"
#include "support/capturingsink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Keys as the file spells them, so that the table of keys is held to it.
constexpr SettingKey CurrentVerse{u"Misc", u"key", u"0"};
constexpr SettingKey FirstSearch{u"Search", u"0", u""};
constexpr SettingKey SecondSearch{u"Search", u"1", u""};

// Each test gets a new empty folder, which QTemporaryDir deletes afterwards. The environment
// variable belongs to the whole process, so these tests cannot share a process with others running
// at the same time.
class ConfigHome : public ::testing::Test {
protected:
    void SetUp() override { qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8()); }
    void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }
    QTemporaryDir m_home;
};

TEST_F(ConfigHome, CreatesTheFolderAndPointsTheSettingsAtIt)
{
    Settings settings = Settings::InConfigFolder();
    const QString path = settings.Path();
    EXPECT_EQ(path, m_home.path() + QStringLiteral("/Versora/Versora.ini"));
    EXPECT_TRUE(QFileInfo(m_home.path() + QStringLiteral("/Versora")).isDir());
    settings.WriteNumber(CurrentVerse, 43003016);
    EXPECT_EQ(settings.ReadNumber(CurrentVerse), 43003016);
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(ConfigHome, AnExistingFolderIsNoError)
{
    ASSERT_TRUE(QDir(m_home.path()).mkdir(QStringLiteral("Versora")));
    Settings settings = Settings::InConfigFolder();
    settings.WriteText(FirstSearch, "grace");
    EXPECT_EQ(settings.ReadText(FirstSearch), QStringLiteral("grace"));
    // A second call finds the folder in use and must still arrive at the same file.
    EXPECT_EQ(Settings::InConfigFolder().Path(), settings.Path());
}

// The writes are lost, but not without a word: the user is told once, with
// the path, through the error box.
TEST_F(ConfigHome, AFileInPlaceOfTheFolderLeavesDefaultsAndLosesWritesWithOneMessage)
{
    // A plain file with the folder's name keeps the folder from being created, so no settings file
    // can exist below it.
    QFile blocker(m_home.path() + QStringLiteral("/Versora"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("not a folder");
    blocker.close();
    // Set up before the first write, so that the message about it is caught.
    const CapturingSink errors;
    Settings settings = Settings::InConfigFolder();
    const QString path = settings.Path();
    settings.WriteNumber(CurrentVerse, 2001001);
    // The default differs from the 2001001 just written and from the constant's own 0, so the
    // result can only come from the key passed here.
    EXPECT_EQ(settings.ReadNumber({u"Misc", u"key", u"1001001"}), 1001001);
    {
        // With the single write above, this makes a failed save on its own and a failed batch of
        // two, yet one message in all.
        const SettingsWriteBatch oneSave(settings);
        settings.WriteText(FirstSearch, "grace");
        settings.WriteText(SecondSearch, "mercy");
    }
    ASSERT_TRUE(blocker.open(QIODevice::ReadOnly));
    EXPECT_EQ(blocker.readAll(), QByteArray("not a folder"));
    ASSERT_EQ(errors.shown.size(), 1);
    EXPECT_TRUE(errors.shown[0].startsWith(
        QStringLiteral("Versora|The settings cannot be saved to '%1': ").arg(path)))
        << qPrintable(errors.shown[0]);
}

// Colours are changed only by editing the file, and people put blanks
// around the equals sign.
TEST_F(ConfigHome, AHandEditedStyleSheetReadsAsItLooks)
{
    // Must come before the file is opened: it creates the folder, which QFile would not do.
    const Settings settings = Settings::InConfigFolder();
    QFile file(settings.Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Font]\nHighLight = \\red255\\green255\\blue0\nfontface = Verdana\n"
               "size = 28\nstrong = \"\\red1\\green2\\blue3\"\n");
    file.close();
    const StyleSheet sheet = LoadStyleSheet(settings);
    // Red is the lowest byte and blue the highest, so red 255, green 255, blue 0 gives 0x00FFFF.
    EXPECT_EQ(sheet.highlight, ColourValue(0x00FFFF));
    EXPECT_EQ(sheet.fontface, QStringLiteral("Verdana"));
    EXPECT_EQ(sheet.size, 28);
    EXPECT_EQ(sheet.strong, QStringLiteral("\\red1\\green2\\blue3"));
}

} // namespace
