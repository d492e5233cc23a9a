#include "core/settings/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    QString PathIn() const { return m_folder.filePath(QStringLiteral("Versora.ini")); }

    void WriteRaw(const QByteArray& bytes)
    {
        QFile file(PathIn());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray ReadRaw() const
    {
        QFile file(PathIn());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_folder;
};

TEST_F(IniFileTest, MissingFileGivesDefaults)
{
    const IniFile ini(PathIn());
    EXPECT_EQ(ini.ReadString("Misc", "WindowPos", "none"), QStringLiteral("none"));
    EXPECT_EQ(ini.ReadInt("Misc", "key", 1001001), 1001001);
}

TEST_F(IniFileTest, MissingKeyAndEmptyValueDiffer)
{
    WriteRaw("[Search]\n0=\n");
    const IniFile ini(PathIn());
    EXPECT_EQ(ini.ReadString("Search", "0", "Jesus Nazareth"), QString());
    EXPECT_EQ(ini.ReadString("Search", "1", "Second Coming"), QStringLiteral("Second Coming"));
    EXPECT_EQ(ini.ReadString("Other", "0", "x"), QStringLiteral("x"));
}

TEST_F(IniFileTest, ValuesRoundTripVerbatim)
{
    IniFile ini(PathIn());
    const QString values[] = {
        QStringLiteral("\\red000\\green100\\blue000"),
        QStringLiteral("a  b"),
        QStringLiteral("Lord's \"house\" = ; [x]"),
        QStringLiteral("ἐν ἀρχῇ ἦν ὁ λόγος"),
        QString(),
    };
    for (int i = 0; i < int(std::size(values)); ++i)
        ASSERT_TRUE(ini.WriteString("Font", QString::number(i), values[i]));
    for (int i = 0; i < int(std::size(values)); ++i)
        EXPECT_EQ(ini.ReadString("Font", QString::number(i), "absent"), values[i]);
    EXPECT_TRUE(ReadRaw().contains("0=\\red000\\green100\\blue000\n"));
}

// Lines as a person edits them by hand (colours are changed only so), read
// as the platform's profile functions read them.
TEST_F(IniFileTest, BlanksAroundNamesAndValuesAndQuotesAroundAValueAreNoPartOfThem)
{
    struct Case {
        QByteArray line;
        QString value;
    };
    const Case cases[] = {
        {"HighLight = \\red255\\green255\\blue0", QStringLiteral("\\red255\\green255\\blue0")},
        {"\tHighLight\t=\t\\red1\\green2\\blue3 \t", QStringLiteral("\\red1\\green2\\blue3")},
        {"HighLight=\"Times New Roman\"", QStringLiteral("Times New Roman")},
        {"HighLight = ' Courier New ' ", QStringLiteral(" Courier New ")},
        {"HighLight=\"\"", QString()},
        {"HighLight=   ", QString()},
        {"HighLight=\"", QStringLiteral("\"")},                   // one quote is no pair
        {"HighLight=\"Verdana'", QStringLiteral("\"Verdana'")},    // nor are two kinds
        {"HighLight=Lord's \"house\"", QStringLiteral("Lord's \"house\"")}, // nor one inside
    };
    for (const Case& test : cases) {
        WriteRaw("[ Font ]\n" + test.line + "\n  size = \"28\" \n");
        const IniFile ini(PathIn());
        EXPECT_EQ(ini.ReadString("Font", "HighLight", "absent"), test.value) << test.line.constData();
        EXPECT_EQ(ini.ReadInt("Font", "size", 0), 28) << test.line.constData();
    }
}

TEST_F(IniFileTest, AWriteReplacesOnlyItsOwnLineOfAHandEditedFile)
{
    WriteRaw("[ Font ]\n  fontface = Verdana  \nHighLight = \"\\red255\\green255\\blue0\" \n");
    IniFile ini(PathIn());
    ASSERT_TRUE(ini.WriteString("font", "FONTFACE", "Arial"));
    EXPECT_EQ(ReadRaw(),
              QByteArray("[ Font ]\nfontface=Arial\nHighLight = \"\\red255\\green255\\blue0\" \n"));
}

TEST_F(IniFileTest, SectionsAndKeysMatchWithoutRegardToCase)
{
    WriteRaw("[FONT]\nFontFace=Verdana\n");
    IniFile ini(PathIn());
    EXPECT_EQ(ini.ReadString("Font", "fontface", ""), QStringLiteral("Verdana"));
    ASSERT_TRUE(ini.WriteString("font", "FONTFACE", "Garamond"));
    EXPECT_EQ(ReadRaw(), QByteArray("[FONT]\nFontFace=Garamond\n"));
}

TEST_F(IniFileTest, IntegersAreSignedDecimal)
{
    IniFile ini(PathIn());
    ASSERT_TRUE(ini.WriteInt("Misc", "key", 66022021));
    ASSERT_TRUE(ini.WriteInt("Misc", "negative", -7));
    EXPECT_EQ(ini.ReadInt("Misc", "key", 0), 66022021);
    EXPECT_EQ(ini.ReadInt("Misc", "negative", 0), -7);
    WriteRaw("[Misc]\nkey= 12abc\nword=abc\nempty=\n");
    EXPECT_EQ(ini.ReadInt("Misc", "key", 5), 12);
    EXPECT_EQ(ini.ReadInt("Misc", "word", 5), 0);
    EXPECT_EQ(ini.ReadInt("Misc", "empty", 5), 0);
}

TEST_F(IniFileTest, WritesKeepOtherSectionsKeysAndTheFirstOfDuplicates)
{
    WriteRaw("; comment\r\n[Misc]\r\nkey=1\r\nkey=2\r\n\r\n[Font]\r\nsize=24\r\n[Misc]\r\nx=9\r\n");
    IniFile ini(PathIn());
    EXPECT_EQ(ini.ReadInt("Misc", "key", 0), 1);
    EXPECT_EQ(ini.ReadInt("Misc", "x", 0), 0); // only the first [Misc] counts
    ASSERT_TRUE(ini.WriteInt("Misc", "WindowPos", 3));
    ASSERT_TRUE(ini.WriteInt("Search", "0", 4));
    EXPECT_EQ(ReadRaw(), QByteArray("; comment\n[Misc]\nkey=1\nkey=2\nWindowPos=3\n\n[Font]\n"
                                    "size=24\n[Misc]\nx=9\n[Search]\n0=4\n"));
}

TEST_F(IniFileTest, CarriageReturnsAtALineEndAreNoPartOfTheValue)
{
    // Found by the settings fuzz target: the value read "lord\r" until a
    // write of another key turned it into "lord".
    WriteRaw("[Search]\r\r\n0=lord\r\r\n1=x\r\n");
    IniFile ini(PathIn());
    EXPECT_EQ(ini.ReadString("Search", "0", ""), QStringLiteral("lord"));
    ASSERT_TRUE(ini.WriteString("Search", "1", "y"));
    EXPECT_EQ(ini.ReadString("Search", "0", ""), QStringLiteral("lord"));
}

TEST_F(IniFileTest, AByteOrderMarkDoesNotHideTheFirstSection)
{
    // Editors on other systems start a UTF-8 file with one.
    WriteRaw("\xEF\xBB\xBF[Misc]\nkey=66022021\n");
    IniFile ini(PathIn());
    EXPECT_EQ(ini.ReadInt("Misc", "key", 0), 66022021);
    ASSERT_TRUE(ini.WriteString("Misc", "WindowPos", "1"));
    EXPECT_EQ(ini.ReadInt("Misc", "key", 0), 66022021);
    EXPECT_EQ(ReadRaw().count("[Misc]"), 1);
}

TEST_F(IniFileTest, LongValuesReadBackCutAt4095Units)
{
    IniFile ini(PathIn());
    ASSERT_TRUE(ini.WriteString("Search", "0", QString(100 * 1024, u'x')));
    EXPECT_EQ(ini.ReadString("Search", "0", "").size(), IniFile::MaxValueLength);
}

TEST_F(IniFileTest, ALineBreakInAValueCannotStartANewKey)
{
    IniFile ini(PathIn());
    ASSERT_TRUE(ini.WriteString("Search", "0", "lord\n[Misc]\nkey=5"));
    EXPECT_EQ(ini.ReadString("Search", "0", ""), QStringLiteral("lord [Misc] key=5"));
    EXPECT_EQ(ini.ReadInt("Misc", "key", 1001001), 1001001);
}

// A file edited by hand in another encoding: reading goes on, and a write of
// any other key leaves those bytes as they were.
TEST_F(IniFileTest, BytesThatAreNotUtf8DoNotStopReadingAndSurviveWrites)
{
    WriteRaw("[Search]\n0=caf\xe9\xff\n1=ok\n");
    IniFile ini(PathIn());
    EXPECT_FALSE(ini.ReadString("Search", "0", "").isEmpty());
    EXPECT_EQ(ini.ReadString("Search", "1", ""), QStringLiteral("ok"));
    ASSERT_TRUE(ini.WriteString("Search", "1", QStringLiteral("caf\u00e9")));
    ASSERT_TRUE(ini.WriteString("Font", "size", QStringLiteral("24")));
    EXPECT_EQ(ReadRaw(), QByteArray("[Search]\n0=caf\xe9\xff\n1=caf\xc3\xa9\n[Font]\nsize=24\n"));
}

TEST_F(IniFileTest, AFailedWriteLeavesThePreviousFileWhole)
{
    // A child process may write no file larger than the limit, as if the
    // disk were full; its write must fail and change nothing. A short file
    // is written at once on commit, a long one while it is being written:
    // both must fail. Each limit leaves room for the lock file, so that the
    // write itself is what fails.
    struct FullDisk {
        rlim_t limit;
        qsizetype valueLength;
    };
    for (const FullDisk disk : {FullDisk{4096, 64 * 1024}, FullDisk{512, 1000}}) {
        IniFile ini(PathIn());
        ASSERT_TRUE(ini.WriteString("Misc", "key", "1001001"));
        const QByteArray before = ReadRaw();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{disk.limit, disk.limit};
            setrlimit(RLIMIT_FSIZE, &limit);
            const bool written = ini.WriteString("Search", "0", QString(disk.valueLength, u'x'));
            _exit(written ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << disk.valueLength << ": the write reported success";
        EXPECT_EQ(ReadRaw(), before) << disk.valueLength;
    }
}

TEST_F(IniFileTest, AFileThatCannotBeReadGivesDefaultsAndIsNeverReplaced)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    IniFile ini(PathIn());
    ASSERT_TRUE(ini.WriteString("Modules", "Password", "kept"));
    ASSERT_TRUE(QFile::setPermissions(PathIn(), QFileDevice::Permissions()));
    EXPECT_EQ(ini.ReadString("Modules", "Password", "default"), QStringLiteral("default"));
    EXPECT_FALSE(ini.WriteInt("Misc", "key", 2001001));
    ASSERT_TRUE(QFile::setPermissions(PathIn(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(ReadRaw(), QByteArray("[Modules]\nPassword=kept\n"));
}

TEST_F(IniFileTest, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFile)
{
    // A child process rewrites the file over and over with two large values
    // and is killed at a random moment; whatever is on disk afterwards must
    // be one of the two complete files.
    const QString valueA(200 * 1024, u'a');
    const QString valueB(150 * 1024, u'b');
    IniFile ini(PathIn());
    ASSERT_TRUE(ini.WriteString("Search", "0", valueB));
    const QByteArray fileB = ReadRaw();
    ASSERT_TRUE(ini.WriteString("Search", "0", valueA));
    const QByteArray fileA = ReadRaw();

    for (int round = 0; round < 15; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i)
                ini.WriteString("Search", "0", i % 2 ? valueA : valueB);
        }
        usleep(useconds_t(500 + round * 700));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const QByteArray onDisk = ReadRaw();
        ASSERT_TRUE(onDisk == fileA || onDisk == fileB) << "round " << round << ": "
                                                        << onDisk.size() << " bytes";
    }
}

TEST_F(IniFileTest, WritersInTwoProcessesDoNotDropEachOthersKeys)
{
    // Each child counts its own key up; a rewrite made from a stale reading
    // of the file would set the other child's key back or drop it.
    constexpr int Writes = 100;
    pid_t children[2] = {};
    for (int c = 0; c < 2; ++c) {
        children[c] = fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            IniFile ini(PathIn());
            bool allWritten = true;
            for (int i = 1; i <= Writes; ++i)
                allWritten = ini.WriteInt("Counts", QStringLiteral("child%1").arg(c), i) && allWritten;
            _exit(allWritten ? 0 : 1);
        }
    }
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const IniFile ini(PathIn());
    EXPECT_EQ(ini.ReadInt("Counts", "child0", 0), Writes);
    EXPECT_EQ(ini.ReadInt("Counts", "child1", 0), Writes);
}

TEST_F(IniFileTest, WritingKeepsTheFilePermissions)
{
    IniFile ini(PathIn());
    ASSERT_TRUE(ini.WriteString("Modules", "password", "x"));
    ASSERT_TRUE(QFile::setPermissions(PathIn(), QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(ini.WriteString("Misc", "key", "1"));
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
                                      | QFile::WriteOther;
    EXPECT_FALSE(QFile::permissions(PathIn()) & others);
    EXPECT_TRUE(QFile::permissions(PathIn()) & QFile::WriteOwner);
}

// The save at close writes many keys: one write of the file, which ends as
// the same writes one by one would have left it.
TEST_F(IniFileTest, HeldWritesGoToTheFileInOneSaveInTheirOrder)
{
    WriteRaw("[Misc]\nkey=1001001\n");
    IniFile ini(PathIn());
    ini.HoldWrites();
    ASSERT_TRUE(ini.WriteString("Misc", "WindowPos", "0 1 -1 -1 -1 -1 10 10 800 600"));
    ASSERT_TRUE(ini.WriteString("Font", "fontface", "Arial"));
    ASSERT_TRUE(ini.WriteInt("Font", "size", 24));
    ASSERT_TRUE(ini.WriteString("Search", "0", "grace"));
    ASSERT_TRUE(ini.WriteInt("Misc", "key", 43003016));
    EXPECT_EQ(ReadRaw(), QByteArray("[Misc]\nkey=1001001\n"));
    EXPECT_EQ(ini.ReadString("Font", "fontface", ""), QStringLiteral("Arial"));
    ASSERT_TRUE(ini.SaveHeldWrites());
    EXPECT_EQ(ReadRaw(), QByteArray("[Misc]\nkey=43003016\nWindowPos=0 1 -1 -1 -1 -1 10 10 800 600\n"
                                    "[Font]\nfontface=Arial\nsize=24\n[Search]\n0=grace\n"));
}

// The file is read once and kept, yet what another writer (versora-tool, a
// second reader) saves in the meantime is read, and a later save keeps it.
TEST_F(IniFileTest, AKeptReadingNeverOverwritesWhatAnotherWriterSavedSince)
{
    IniFile mine(PathIn());
    IniFile theirs(PathIn());
    ASSERT_TRUE(mine.WriteString("Search", "0", "grace"));
    EXPECT_EQ(mine.ReadString("Modules", "Password", ""), QString());
    mine.HoldWrites();
    ASSERT_TRUE(mine.WriteInt("Misc", "key", 19023001));
    ASSERT_TRUE(theirs.WriteString("Modules", "Password", "secret"));
    ASSERT_TRUE(theirs.WriteString("Search", "0", "mercy"));
    ASSERT_TRUE(theirs.WriteInt("Misc", "key", 1001001));
    EXPECT_EQ(mine.ReadString("Modules", "Password", ""), QStringLiteral("secret"));
    ASSERT_TRUE(mine.SaveHeldWrites());
    const IniFile fresh(PathIn());
    EXPECT_EQ(fresh.ReadString("Modules", "Password", ""), QStringLiteral("secret"));
    EXPECT_EQ(fresh.ReadString("Search", "0", ""), QStringLiteral("mercy"));
    EXPECT_EQ(fresh.ReadInt("Misc", "key", 0), 19023001);
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsToldOnceWithItsPathAndWhy)
{
    ASSERT_TRUE(QDir().mkpath(PathIn()));
    QStringList told;
    IniFile ini(PathIn(), [&told](const QString& message) { told << message; });
    EXPECT_EQ(ini.ReadString("Font", "fontface", "Verdana"), QStringLiteral("Verdana"));
    EXPECT_EQ(ini.ReadInt("Misc", "key", 1001001), 1001001);
    EXPECT_FALSE(ini.WriteInt("Misc", "key", 2001001));
    EXPECT_EQ(ini.ReadInt("Misc", "key", 1001001), 1001001);
    EXPECT_EQ(ini.ReadError(), QStringLiteral("it is a folder"));
    EXPECT_EQ(told, QStringList{QStringLiteral("The settings cannot be read from '%1': it is a "
                                               "folder. Versora goes on with its default settings "
                                               "and leaves that file as it is.")
                                    .arg(PathIn())});
    EXPECT_TRUE(QFileInfo(PathIn()).isDir());
}

// On a full disk (a child process may write no file larger than 512 bytes):
// told at the first failed save, with the path and why, and not again for
// the next; the saved file stays as it was, and reads give what it holds.
TEST_F(IniFileTest, ASaveThatFailsIsToldOnceWithThePathAndWhy)
{
    IniFile ini(PathIn());
    ASSERT_TRUE(ini.WriteString("Misc", "key", "1001001"));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{512, 512};
        setrlimit(RLIMIT_FSIZE, &limit);
        QStringList told;
        IniFile full(PathIn(), [&told](const QString& message) { told << message; });
        const bool firstSaved = full.WriteString("Search", "0", QString(1000, u'x'));
        const bool secondSaved = full.WriteString("Search", "1", QString(1000, u'y'));
        const bool readsTheFile = full.ReadString("Search", "0", "absent") == u"absent";
        const QString expected =
            QStringLiteral("The settings cannot be saved to '%1': File too large. The file keeps "
                           "the settings it had before.")
                .arg(PathIn());
        _exit(!firstSaved && !secondSaved && readsTheFile && told == QStringList{expected} ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadRaw(), QByteArray("[Misc]\nkey=1001001\n"));
}

} // namespace
