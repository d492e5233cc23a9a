/*
 * Checks how a verse is shortened to its first words for a given length, and that asking for a
 * verse without a translation gives an empty text.
 */
#include "core/session/versestarts.h"

#include <gtest/gtest.h>

namespace {

TEST(StartOfWords, KeepsWholeWordsWithinTheLengthAndSaysWhatWasLeftOff)
{
    struct Case {
        const char* words;
        qsizetype length;
        const char* expected;
    };
    // The ellipsis is not counted in the length. At 26 the cut falls between "world" and its
    // comma, so that word is dropped; at 10 "world," fits whole and loses the comma before the
    // ellipsis. A single word that is too long is cut inside.
    const Case cases[] = {
        {"Jesus wept.", 20, "Jesus wept."},
        {"Jesus wept.", 11, "Jesus wept."},
        {"Jesus wept.", 10, "Jesus…"},
        {"For God so loved the world", 12, "For God so…"},
        // The blank just past the length ends the last word that fits.
        {"For God so loved", 10, "For God so…"},
        {"For God so loved the world, that he gave", 26, "For God so loved the…"},
        {"world, that he gave", 10, "world…"},
        {"  For\tGod \n so loved  ", 12, "For God so…"},
        {"Mahershalalhashbaz", 6, "Mahers…"},
        {"", 10, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartOfWords(QString::fromUtf8(c.words), c.length), QString::fromUtf8(c.expected))
            << c.words << " within " << c.length;
}

TEST(VerseStarts, NothingWithoutATranslation)
{
    VerseStarts starts;
    EXPECT_TRUE(starts.Of(nullptr, 43003016).isEmpty());
}

} // namespace
