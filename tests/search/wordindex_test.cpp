// The word index's own parts: the list and entries a module's words give,
// and the words of the list that hold a needle.

#include "core/search/wordindex.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Words(const QByteArray& list, const std::vector<qint64>& offsets)
{
    std::vector<std::string> words;
    for (const qint64 offset : offsets)
        words.push_back(list.mid(offset, list.indexOf(' ', offset) - offset).toStdString());
    return words;
}

constexpr quint32 LargestCode = 0xffffffffu;

// Verses in any order, words in either case and a word twice in a verse
// give each word once, its verses once each and in order, with its places.
TEST(WordIndex, ListsEachWordOnceWithItsVersesAndPlacesInOrder)
{
    WordIndexBuilder builder;
    builder.AddVerse(1001002, u" the lord god ");
    builder.AddVerse(1001001, u" the LORD lord ");
    builder.AddVerse(66022021, u" señor the the ");
    const WordIndexContent content = builder.Content();
    EXPECT_EQ(content.wordList, QByteArray(" god lord señor the "));
    struct Expected {
        const char* word;
        std::vector<quint32> verses;
        std::vector<WordPlace> places;
    };
    const Expected expected[] = {
        {"god", {1001002}, {{1001002, 2}}},
        {"lord", {1001001, 1001002}, {{1001001, 1}, {1001001, 2}, {1001002, 1}}},
        {"señor", {66022021}, {{66022021, 0}}},
        {"the", {1001001, 1001002, 66022021},
         {{1001001, 0}, {1001002, 0}, {66022021, 1}, {66022021, 2}}},
    };
    ASSERT_EQ(content.entries.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < content.entries.size(); ++i) {
        const WordIndexEntry& entry = content.entries.at(i);
        const Expected& word = expected[i];
        SCOPED_TRACE(word.word);
        EXPECT_EQ(content.wordList.mid(entry.offset, qstrlen(word.word)), QByteArray(word.word));
        EXPECT_EQ(content.wordList.at(entry.offset - 1), ' ');
        EXPECT_EQ(DecodeVerseCodes(entry.verses), word.verses);
        EXPECT_EQ(DecodeWordPlaces(entry.verses, entry.positions, word.verses), word.places);
    }
}

TEST(WordIndex, PlacesAreReadOnlyInTheVersesAskedFor)
{
    WordIndexBuilder builder;
    for (const quint32 code : {1001001u, 1001002u, 1001003u})
        builder.AddVerse(code, u" and and and ");
    const WordIndexEntry entry = builder.Content().entries.first();
    EXPECT_EQ(DecodeWordPlaces(entry.verses, entry.positions, {1001002, 2000000}),
              (std::vector<WordPlace>{{1001002, 0}, {1001002, 1}, {1001002, 2}}));
    EXPECT_EQ(DecodeWordPlaces(entry.verses, entry.positions, {}), std::vector<WordPlace>());
}

TEST(WordIndex, VerseCodesOfEverySizeComeBackAsWritten)
{
    const std::vector<quint32> codes = {0, 1, 127, 128, 16383, 16384, 1001001, 66022021,
                                        LargestCode};
    WordIndexBuilder builder;
    for (const quint32 code : codes)
        builder.AddVerse(code, u" word ");
    const WordIndexContent content = builder.Content();
    ASSERT_EQ(content.entries.size(), 1);
    EXPECT_EQ(DecodeVerseCodes(content.entries.first().verses), codes);
    // A number cut short ends the list before it.
    const QByteArray cut = content.entries.first().verses.chopped(1);
    EXPECT_EQ(DecodeVerseCodes(cut), std::vector<quint32>(codes.begin(), codes.end() - 1));
}

// Places likewise: a phrase merges each word's places as ascending lists.
TEST(WordIndex, WordPlacesEndWhereTheyStopAscending)
{
    struct Case {
        const char* name;
        QByteArray verses;
        QByteArray positions; // per verse: the count, then the steps between places
        std::vector<WordPlace> places;
    };
    const Case cases[] = {
        {"sound", QByteArray("\x05\x02", 2), QByteArray("\x02\x00\x03\x01\x04", 5),
         {{5, 0}, {5, 3}, {7, 4}}},
        {"a place repeated", QByteArray("\x05", 1), QByteArray("\x03\x01\x00\x02", 4), {{5, 1}}},
        {"a verse repeated", QByteArray("\x05\x00", 2), QByteArray("\x01\x02\x01\x01", 4),
         {{5, 2}}},
        {"a place past the largest", QByteArray("\x05", 1),
         QByteArray("\x02\x01\xff\xff\xff\xff\x0f", 7), {{5, 1}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(DecodeWordPlaces(each.verses, each.positions, {5, 7}), each.places);
    }
}

// A damaged entry whose codes repeat or wrap round ends where they stop
// ascending, so the lists merged for a search stay in order.
TEST(WordIndex, VerseCodesEndWhereTheyStopAscending)
{
    struct Case {
        const char* name;
        QByteArray verses;
        std::vector<quint32> codes;
    };
    const Case cases[] = {
        {"a code repeated", QByteArray("\x05\x00\x03", 3), {5}},
        {"a code past the largest", QByteArray("\xff\xff\xff\xff\x0f\x01\x01", 7),
         {LargestCode}},
        {"the first code 0, then more", QByteArray("\x00\x02\x01", 3), {0, 2, 3}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(DecodeVerseCodes(each.verses), each.codes);
    }
}

TEST(WordIndex, FindsTheWordsThatHoldANeedle)
{
    const QByteArray list(" lord lords overlord shepherd the theirs ");
    const std::string_view view(list.constData(), size_t(list.size()));
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"lord", {"lord", "lords", "overlord"}},
        {" lord ", {"lord"}},
        {" lord", {"lord", "lords"}},
        {"lord ", {"lord", "overlord"}},
        {"e", {"overlord", "shepherd", "the", "theirs"}}, // "shepherd" once
        {"the", {"the", "theirs"}},
        {" theirs ", {"theirs"}},
        {"lamb", {}},
        {"", {}},
    };
    for (const auto& [needle, words] : cases) {
        SCOPED_TRACE(needle);
        EXPECT_EQ(Words(list, WordsHolding(view, needle)), words);
    }
    // A module whose list has no row reads an empty one, without bytes.
    EXPECT_TRUE(WordsHolding(std::string_view(), "lord").empty());
    EXPECT_TRUE(WordsHolding(" lord ", " lord lords ").empty());
}

} // namespace
