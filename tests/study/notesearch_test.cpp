/*
 * Searches a small set of notes with different words and choices and compares the verses found.
 * Each case runs as a test of its own: its text goes through ReadSearchWords, and the request that
 * results goes to FindNotes. The notes contain accents, a curly apostrophe, a line break and a
 * percent sign, which the cases aim at.
 */
#include "temporarystudy.h"

#include "core/search/searchtext.h"

#include <gtest/gtest.h>

namespace {

struct NoteSearchCase {
    const char* name;
    const char* text;
    SearchChoices choices;
    // Compared in order, so the verses must stand in the order of the canon.
    QList<quint32> found;
};

class NoteSearchTest : public TemporaryStudy,
                       public ::testing::WithParamInterface<NoteSearchCase> {};

TEST_P(NoteSearchTest, FindsTheVersesWhoseNotesMatch)
{
    StudyStore store(StudyPath());
    store.SetNote(Code(1, 1, 1), QStringLiteral("In the beginning God created the heaven"));
    store.SetNote(Code(1, 1, 2), QStringLiteral("Señor, the créator’s plan"));
    store.SetNote(Code(19, 23, 1), QStringLiteral("The LORD is my\nshepherd"));
    store.SetNote(Code(43, 3, 16), QStringLiteral("God so loved the world: love!"));
    store.SetNote(Code(62, 4, 8), QStringLiteral("see G26, agape 100%"));
    const SearchTextReading reading =
        ReadSearchWords(QString::fromUtf8(GetParam().text), GetParam().choices);
    // Stops here when the words give no request, since the next line dereferences it.
    ASSERT_TRUE(reading.request);
    EXPECT_EQ(store.FindNotes(*reading.request), GetParam().found);
}

// The flag lets a typed word match inside a longer one. Books count from 0 here but from 1 in
// verse codes, so 0 to 65 is the whole canon and 18 to 42 is Psalms, 19, to John, 43.
constexpr SearchChoices Every{SearchMode::EveryWord, true, 0, 65};
constexpr SearchChoices EveryWhole{SearchMode::EveryWord, false, 0, 65};
constexpr SearchChoices Any{SearchMode::AnyWords, true, 0, 65};
constexpr SearchChoices Phrase{SearchMode::Phrase, true, 0, 65};
constexpr SearchChoices PhraseWhole{SearchMode::Phrase, false, 0, 65};
constexpr SearchChoices PsalmsToJohn{SearchMode::EveryWord, true, 18, 42};

// As a wildcard, %%% would match every note; taken literally it matches none, because the only
// percent sign stands alone.
INSTANTIATE_TEST_SUITE_P(
    Choices, NoteSearchTest,
    ::testing::Values(
        NoteSearchCase{"EveryWord", "god created", Every, {Code(1, 1, 1)}},
        NoteSearchCase{"AnyWord", "shepherd loved", Any, {Code(19, 23, 1), Code(43, 3, 16)}},
        NoteSearchCase{"PhraseAcrossALineBreak", "lord is my shepherd", Phrase, {Code(19, 23, 1)}},
        NoteSearchCase{"PhraseInAnotherOrder", "is lord", Phrase, {}},
        NoteSearchCase{"PartialWord", "ove lov", Every, {Code(43, 3, 16)}},
        NoteSearchCase{"WholeWordBesidePunctuation", "love", EveryWhole, {Code(43, 3, 16)}},
        NoteSearchCase{"WholeWordNotInside", "lov", EveryWhole, {}},
        NoteSearchCase{"WholePhrase", "the heaven", PhraseWhole, {Code(1, 1, 1)}},
        NoteSearchCase{"AccentsAndCaseIgnored", "SENOR creator's", EveryWhole, {Code(1, 1, 2)}},
        NoteSearchCase{"AccentsTyped", "Créator", Every, {Code(1, 1, 2)}},
        NoteSearchCase{
            "WithinTheBooksChosen", "the", PsalmsToJohn, {Code(19, 23, 1), Code(43, 3, 16)}},
        NoteSearchCase{"WildcardsStandForThemselves", "%%%", Every, {}},
        NoteSearchCase{"Digits", "100", EveryWhole, {Code(62, 4, 8)}},
        NoteSearchCase{"StrongsNumberAsAWord", "G26", Every, {Code(62, 4, 8)}}),
    [](const ::testing::TestParamInfo<NoteSearchCase>& info) {
        // The name becomes part of the test's name, so it must be unique and may hold no blanks or
        // punctuation.
        return std::string(info.param.name);
    });

} // namespace
