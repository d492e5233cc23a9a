#include "core/settings/profile.h"
#include "core/style/stylesheet.h"
#include "support/capturingsink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ConfigHome : public ::testing::Test {
protected:
    void SetUp() override { qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8()); }
    void TearDown() override
    {
        qunsetenv("XDG_CONFIG_HOME");
        SetProfileFileName({});
    }
    QTemporaryDir m_home;
};

TEST_F(ConfigHome, CreatesTheFolderAndPointsTheProfileAtIt)
{
    const QString path = SetUpSettingsFile();
    EXPECT_EQ(path, m_home.path() + QStringLiteral("/Versora/Versora.ini"));
    EXPECT_TRUE(QFileInfo(m_home.path() + QStringLiteral("/Versora")).isDir());
    EXPECT_EQ(ProfileFileName(), path);
    WriteProfileInt("Misc", "key", 43003016);
    EXPECT_EQ(GetProfileInt("Misc", "key", 0), 43003016);
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(ConfigHome, AnExistingFolderIsNoError)
{
    ASSERT_TRUE(QDir(m_home.path()).mkdir(QStringLiteral("Versora")));
    const QString path = SetUpSettingsFile();
    WriteProfileString("Search", "0", "grace");
    EXPECT_EQ(GetProfileString("Search", "0", ""), QStringLiteral("grace"));
    EXPECT_EQ(SetUpSettingsFile(), path);
}

// The writes are lost, but not without a word: the user is told once, with
// the path, through the error box.
TEST_F(ConfigHome, AFileInPlaceOfTheFolderLeavesDefaultsAndLosesWritesWithOneMessage)
{
    QFile blocker(m_home.path() + QStringLiteral("/Versora"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("not a folder");
    blocker.close();
    const CapturingSink errors;
    const QString path = SetUpSettingsFile();
    WriteProfileInt("Misc", "key", 2001001);
    EXPECT_EQ(GetProfileInt("Misc", "key", 1001001), 1001001);
    {
        const ProfileWriteBatch oneSave;
        WriteProfileString("Search", "0", "grace");
        WriteProfileString("Search", "1", "mercy");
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
    const QString path = SetUpSettingsFile();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Font]\nHighLight = \\red255\\green255\\blue0\nfontface = Verdana\n"
               "size = 28\nstrong = \"\\red1\\green2\\blue3\"\n");
    file.close();
    LoadStyleSheet();
    const StyleSheet& sheet = SharedStyleSheet();
    EXPECT_EQ(sheet.highlight, ColourValue(0x00FFFF));
    EXPECT_EQ(sheet.fontface, QStringLiteral("Verdana"));
    EXPECT_EQ(sheet.size, 28);
    EXPECT_EQ(sheet.strong, QStringLiteral("\\red1\\green2\\blue3"));
    SharedStyleSheet() = StyleSheet{};
}

} // namespace
