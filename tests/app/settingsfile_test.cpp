/*
 * Tests how the settings file is set up below the configuration folder: with no program folder
 * there yet, with an existing one, and with a plain file blocking its place. Each test goes
 * through the profile functions, so it also shows that they use the file just set up.
 */
#include "app/profile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Points XDG_CONFIG_HOME at a fresh temporary folder for each test. Both the variable and the
// profile file name are process-wide, so they are reset afterwards to keep tests independent.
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
    // A second set-up with the folder and file in place must give the same path.
    EXPECT_EQ(SetUpSettingsFile(), path);
}

TEST_F(ConfigHome, AFileInPlaceOfTheFolderLeavesDefaultsAndLosesWritesQuietly)
{
    QFile blocker(m_home.path() + QStringLiteral("/Versora"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("not a folder");
    blocker.close();
    SetUpSettingsFile();
    WriteProfileInt("Misc", "key", 2001001);
    // The default 1001001 comes back instead of the written 2001001, which shows that the write
    // was dropped.
    EXPECT_EQ(GetProfileInt("Misc", "key", 1001001), 1001001);
    ASSERT_TRUE(blocker.open(QIODevice::ReadOnly));
    EXPECT_EQ(blocker.readAll(), QByteArray("not a folder"));
}

} // namespace
