#include "tools/import/indexlayout.h"

#include <gtest/gtest.h>

namespace {

// The KJV versification's index entries: 24,115 in the Old Testament and
// 8,246 in the New, each verse with the headings of module, testament,
// books and chapters.
constexpr qint64 OldTestament = 24115;
constexpr qint64 NewTestament = 8246;

QList<VerseIndexFile> Files(qint64 entryBytes, qint64 newTestamentBytes)
{
    return {{OldTestament * entryBytes, OldTestament}, {newTestamentBytes, NewTestament}};
}

TEST(DriverFittingIndex, NamesTheDriverWhoseLayoutTheFilesHave)
{
    const struct {
        const char* name;
        const char* declared;
        QList<VerseIndexFile> files;
        const char* fitting; // nullptr: nothing to correct
    } cases[] = {
        // Debian 12's MHCC: zCom4 declared, 10-byte entries.
        {"zCom4 on zCom files", "zCom4", Files(10, NewTestament * 10), "zCom"},
        {"zCom4 on its own files", "zCom4", Files(12, NewTestament * 12), nullptr},
        {"zCom on zCom4 files", "zCom", Files(12, NewTestament * 12), "zCom4"},
        {"zCom on its own files", "zCom", Files(10, NewTestament * 10), nullptr},
        {"zText4 on zText files", "ZTEXT4", Files(10, NewTestament * 10), "zText"},
        // TDavid comments on the Psalms alone: its New Testament is empty.
        {"an empty testament fits either", "zCom4", Files(12, 0), nullptr},
        {"an empty testament, the other of the old layout", "zCom4", Files(10, 0), "zCom"},
        {"files of neither layout are left to libsword", "zCom4", Files(11, NewTestament * 11), nullptr},
        {"testaments of two layouts fit neither", "zCom4", Files(10, NewTestament * 12), nullptr},
        {"another driver is not looked at", "RawCom", Files(10, NewTestament * 10), nullptr},
        {"no index files", "zCom4", {}, nullptr},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const std::optional<QString> fitting =
            DriverFittingIndex(QString::fromUtf8(test.declared), test.files);
        ASSERT_EQ(fitting.has_value(), test.fitting != nullptr);
        if (fitting) {
            EXPECT_EQ(*fitting, QString::fromUtf8(test.fitting));
        }
    }
}

} // namespace
