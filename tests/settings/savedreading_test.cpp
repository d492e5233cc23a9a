#include "core/session/savedreading.h"

#include "core/settings/profile.h"
#include "support/temporarysettings.h"

#include <gtest/gtest.h>

namespace {

class SavedReadingState : public ::testing::Test {
protected:
    TemporarySettings m_settings;
};

TEST_F(SavedReadingState, NoFileGivesTheDefaultSearchesAndGenesisOneOne)
{
    const SavedReading saved = LoadSavedReading();
    EXPECT_EQ(saved.recentSearches,
              (QStringList{"Jesus Nazareth", "Second Coming", "john the baptist",
                           "lord my shepherd", "seven churches", "Creation of the World",
                           "Pharaoh"}));
    EXPECT_EQ(saved.currentReference, (Reference{1, 1, 1}));
}

TEST_F(SavedReadingState, SavedKeysComeBack)
{
    struct Case {
        qint32 saved;
        Reference expected;
    };
    const Case cases[] = {
        {66022021, {66, 22, 21}},
        {1002003, {1, 2, 3}},
        {19119176, {19, 119, 176}},
    };
    for (const Case& c : cases) {
        WriteProfileInt("Misc", "key", c.saved);
        EXPECT_EQ(LoadCurrentReference(), c.expected) << c.saved;
    }
}

TEST_F(SavedReadingState, AKeyThatNamesNoVerseBecomesGenesisOneOne)
{
    const char* invalid[] = {"0", "67001001", "1051001", "1001000", "1001032",
                             "-5", "19119177", "abc", "99999999999"};
    for (const char* saved : invalid) {
        WriteProfileString("Misc", "key", QString::fromLatin1(saved));
        EXPECT_EQ(LoadCurrentReference(), (Reference{1, 1, 1})) << saved;
    }
}

TEST_F(SavedReadingState, MissingSearchKeysTakeTheirDefaultsAndEmptyValuesStayEmpty)
{
    WriteProfileString("Search", "0", "grace");
    WriteProfileString("Search", "1", "");
    EXPECT_EQ(LoadRecentSearches(),
              (QStringList{"grace", "", "john the baptist", "lord my shepherd", "seven churches",
                           "Creation of the World", "Pharaoh"}));
}

} // namespace
