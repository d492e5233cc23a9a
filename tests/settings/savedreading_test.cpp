/*
 * Checks how the saved verse, recent searches and zoom are read from settings, and that a session
 * written at close is read back unchanged. The tests write raw values under the keys declared here
 * and read them through the Load functions, so key names, parsing and fallbacks are tested
 * together. The last test goes the whole way round, from a ReadingSession through SaveReading to
 * LoadSavedReading.
 */
#include "core/session/savedreading.h"

#include "core/settings/settings.h"
#include "support/temporarysettings.h"

#include <gtest/gtest.h>

namespace {

// Keys as the file spells them, so that the table of keys is held to it.
constexpr SettingKey CurrentVerse{u"Misc", u"key", u""};
constexpr SettingKey Search0{u"Search", u"0", u""};
constexpr SettingKey Search1{u"Search", u"1", u""};
constexpr SettingKey Zoom{u"View", u"Zoom", u""};

class SavedReadingState : public ::testing::Test {
protected:
    TemporarySettings m_settings;
};

TEST_F(SavedReadingState, NoFileGivesTheDefaultSearchesAndGenesisOneOne)
{
    const SavedReading saved = LoadSavedReading(m_settings);
    EXPECT_EQ(saved.recentSearches,
              (QStringList{"Jesus Nazareth", "Second Coming", "john the baptist",
                           "lord my shepherd", "seven churches", "Creation of the World",
                           "Pharaoh"}));
    EXPECT_EQ(saved.currentReference, (Reference{1, 1, 1}));
    EXPECT_EQ(saved.zoom, NormalZoom);
}

TEST_F(SavedReadingState, SavedKeysComeBack)
{
    struct Case {
        qint32 saved;
        Reference expected;
    };
    // The saved number is book * 1000000 + chapter * 1000 + verse: 19119176 splits into book 19,
    // chapter 119, verse 176.
    const Case cases[] = {
        {66022021, {66, 22, 21}},
        {1002003, {1, 2, 3}},
        {19119176, {19, 119, 176}},
    };
    for (const Case& c : cases) {
        m_settings.WriteNumber(CurrentVerse, c.saved);
        EXPECT_EQ(LoadCurrentReference(m_settings), c.expected) << c.saved;
    }
}

TEST_F(SavedReadingState, AKeyThatNamesNoVerseBecomesGenesisOneOne)
{
    // Just past the edges of the canon: book 67 of 66, Genesis 51 of 50 chapters, verses 0 and 32
    // of a chapter with 31, Psalm 119:177 of 176. The last two are no number at all and one too
    // large for 32 bits.
    const char* invalid[] = {"0", "67001001", "1051001", "1001000", "1001032",
                             "-5", "19119177", "abc", "99999999999"};
    for (const char* saved : invalid) {
        // Written as text because WriteNumber could not store "abc" or 99999999999.
        m_settings.WriteText(CurrentVerse, QString::fromLatin1(saved));
        EXPECT_EQ(LoadCurrentReference(m_settings), (Reference{1, 1, 1})) << saved;
    }
}

TEST_F(SavedReadingState, MissingSearchKeysTakeTheirDefaultsAndEmptyValuesStayEmpty)
{
    m_settings.WriteText(Search0, "grace");
    m_settings.WriteText(Search1, "");
    // Defaults are filled in by position: slot 1 is present but empty, so "Second Coming" does not
    // return, while slots 2 to 6 are missing and take theirs.
    EXPECT_EQ(LoadRecentSearches(m_settings),
              (QStringList{"grace", "", "john the baptist", "lord my shepherd", "seven churches",
                           "Creation of the World", "Pharaoh"}));
}

TEST_F(SavedReadingState, AHandEditedZoomIsClamped)
{
    m_settings.WriteText(Zoom, "9999");
    EXPECT_EQ(LoadSavedReading(m_settings).zoom, LargestZoom);
}

// What a session saves at close is what the next one starts with, at
// every zoom step.
TEST_F(SavedReadingState, WhatASessionSavesComesBack)
{
    const QStringList searches{"grace", "", "mercy", "faith", "hope", "love", "peace"};
    // The end test is at the bottom so that LargestZoom is tried too. The loop ends only if
    // ZoomedIn arrives at exactly that value.
    for (int zoom = SmallestZoom;; zoom = ZoomedIn(zoom)) {
        const ReadingSession session({{19, 23, 4}, searches, zoom});
        {
            // The inner block ends the batch before anything is loaded again.
            const SettingsWriteBatch oneSave(m_settings);
            SaveReading(session, m_settings);
        }
        const SavedReading saved = LoadSavedReading(m_settings);
        EXPECT_EQ(saved.currentReference, (Reference{19, 23, 4}));
        EXPECT_EQ(saved.recentSearches, searches);
        EXPECT_EQ(saved.zoom, zoom);
        if (zoom == LargestZoom)
            break;
    }
}

} // namespace
