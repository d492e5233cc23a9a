/*
 * Checks how typed search text and the chosen mode and books become a request, without opening a
 * module. Each row of the table holds a text, the choices and the expected request, and the
 * parameterized test compares the reading with both the request and the presence of a problem
 * message. A reading can end in a request, in nothing for blank text, or in no request with a
 * problem. Book indexes outside the lists are tested apart, because they throw instead of giving a
 * reading.
 */
#include "core/search/searchtext.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A verse code is book * 1000000 + chapter * 1000 + verse with books counted from 1, so 66022021
// is book 66, chapter 22, verse 21. The book indexes in the choices count from 0: index 18 gives
// codes from 19001001 on.
constexpr VerseCodeBounds WholeBible{1001001, 66022021};

QStringList NumberedWords(int count)
{
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words.append(QStringLiteral("w%1").arg(i));
    return words;
}

SearchChoices Choices(SearchMode mode, bool partialMatch = true, int fromBook = 0, int toBook = 65)
{
    return {mode, partialMatch, fromBook, toBook};
}

StrongsNumber Hebrew(quint32 number)
{
    return {StrongsNumber::Lexicon::Hebrew, number};
}

StrongsNumber Greek(quint32 number)
{
    return {StrongsNumber::Lexicon::Greek, number};
}

struct TextCase {
    const char* name;
    QString text;
    SearchChoices choices;
    // Empty when no search follows; problem then tells text refused with a message from blank
    // text, which stays silent.
    std::optional<SearchRequest> request;
    bool problem = false;
};

// GoogleTest finds this by argument-dependent lookup and reports a failing row by its name instead
// of dumping its bytes.
void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << c.name;
}

// The default arguments are what default choices must lead to, so rows that pass defaults pin
// those values too.
SearchRequest Words(QStringList words, SearchMode mode = SearchMode::EveryWord,
                    bool partialMatch = true, VerseCodeBounds bounds = WholeBible)
{
    return {std::move(words), {}, mode, partialMatch, bounds};
}

SearchRequest Numbers(QList<StrongsNumber> numbers, SearchMode mode = SearchMode::EveryWord)
{
    return {{}, std::move(numbers), mode, true, WholeBible};
}

std::vector<TextCase> TextCases()
{
    // Joined, this gives twenty-one fields: w1, an empty one, then w2 to w20. The first twenty end
    // at w19, so the cut must come before the empty field is dropped.
    QStringList gapThenNineteen = NumberedWords(20);
    gapThenNineteen.insert(1, QString()); // the empty field takes the place of w20
    const SearchChoices defaults;
    const SearchChoices any = Choices(SearchMode::AnyWords);
    const SearchChoices phrase = Choices(SearchMode::Phrase);
    // clang-format off
    return {
        {"OneWord", "abc", defaults, Words({"abc"})},
        {"SpacesAroundOneWord", "  a  ", defaults, Words({"a"})},
        {"SpacesOnlyAreNoSearch", "   ", defaults, std::nullopt},
        {"TwentyFiveWordsKeepTheFirstTwenty", NumberedWords(25).join(u' '), defaults,
            Words(NumberedWords(20))},
        {"AnEmptyFieldCountsAsOneOfTwenty", gapThenNineteen.join(u' '), defaults,
            Words(NumberedWords(19))},
        {"DoubleSpaceSplitsIntoTwoWords", "a  b", defaults, Words({"a", "b"})},
        {"TabsAndPunctuationStayInsideWords", "lord,\tgod", defaults, Words({"lord,\tgod"})},
        {"CaseAndAccentsAreKept", "Señor DIOS", defaults, Words({"Señor", "DIOS"})},
        {"PhraseWithDoubleSpacesBecomesOneWord", "the  Lord   said", phrase,
            Words({"the Lord said"}, SearchMode::Phrase)},
        {"WholeWords", "Lord's day", Choices(SearchMode::AnyWords, false),
            Words({"Lord's", "day"}, SearchMode::AnyWords, false)},
        {"ReversedBookRangeSearchesTheSameBooks", "abc", Choices(SearchMode::EveryWord, true, 65, 0),
            Words({"abc"})},
        {"OldTestament", "abc", Choices(SearchMode::EveryWord, true, 0, 38),
            Words({"abc"}, SearchMode::EveryWord, true, {1001001, 39004006})},
        {"NewTestament", "abc", Choices(SearchMode::EveryWord, true, 39, 65),
            Words({"abc"}, SearchMode::EveryWord, true, {40001001, 66022021})},
        {"OneBook", "abc", Choices(SearchMode::EveryWord, true, 18, 18),
            Words({"abc"}, SearchMode::EveryWord, true, {19001001, 19150006})},
        {"OneStrongsNumber", " <H 430> ", defaults, Numbers({Hebrew(430)})},
        {"StrongsNumbersFollowTheMode", "H430 g26 <1254>", any,
            Numbers({Hebrew(430), Greek(26), {StrongsNumber::Lexicon::OfTheBook, 1254}},
                    SearchMode::AnyWords)},
        {"ABareNumberIsAWord", "430 7225", defaults, Words({"430", "7225"})},
        {"NumbersMixedWithWordsAreNoSearch", "H430 created", defaults, std::nullopt, true},
    };
    // clang-format on
}

class SearchTextReadingTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(SearchTextReadingTest, BecomesTheRequestOrSaysWhyNot)
{
    const TextCase& c = GetParam();
    const SearchTextReading reading = ReadSearchText(c.text, c.choices);
    EXPECT_EQ(reading.request, c.request);
    EXPECT_EQ(!reading.problem.isEmpty(), c.problem);
}

// GoogleTest needs these names unique and made of letters, digits and underscores, so a row's name
// must not hold spaces.
INSTANTIATE_TEST_SUITE_P(Cases, SearchTextReadingTest, ::testing::ValuesIn(TextCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SearchTextBooks, AnIndexOutsideTheListsThrows)
{
    // One index just below the first book and one just past the last, 65. The other end of each
    // pair is valid, so the throw comes from the bad one.
    for (const auto& [from, to] : {std::pair{-1, 65}, std::pair{0, 66}})
        EXPECT_THROW((void)ReadSearchText(QStringLiteral("abc"),
                                          Choices(SearchMode::EveryWord, true, from, to)),
                     std::out_of_range);
}

} // namespace
