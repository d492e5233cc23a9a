/*
 * Checks the form verse text takes for word search: words in their own case, with one blank
 * between them and one at each end. Those blanks let a plain substring test find whole words and
 * phrases, as the second test shows.
 */
#include "core/search/searchwords.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Case {
    const char* name;
    QString visible;
    QString words;
};

TEST(NormalizeSearchWords, Table)
{
    // Hebrew points are combining marks, not letters, so a test for letters alone would split the
    // word. U+1D11E and U+1D400 each take two UTF-16 units, so only whole code points tell the
    // symbol from the letter. Text without words gives a single blank, as the leading and closing
    // blanks fall together.
    const Case cases[] = {
        {"punctuation", u"In the beginning, God created (the heaven): \"and\"."_s,
         u" In the beginning God created the heaven and "_s},
        {"numbers are words", u"threescore and 10 years"_s, u" threescore and 10 years "_s},
        {"typographic apostrophes become plain ones", u"the LORD\u2019S house, \u2018tis"_s,
         u" the LORD'S house 'tis "_s},
        {"case is kept", u"LORD Lord lord"_s, u" LORD Lord lord "_s},
        {"hyphens and apostrophes stay", u"Beth-el; Jesus' feet"_s, u" Beth-el Jesus' feet "_s},
        {"pilcrow, brackets and quotation marks are blanks",
         u"\u00b6 \u201cBlessed [note] {Isa-57-15}\u201d"_s,
         u" Blessed note Isa-57-15 "_s},
        {"runs of blanks and tabs collapse", u"  a \t\n  b  "_s, u" a b "_s},
        {"letters of other scripts stay whole, points with them",
         u"\u05d0\u05b1\u05dc\u05b9\u05d4\u05b4\u05d9\u05dd (Elohim), \u1f00\u03b3\u03ac\u03c0\u03b7"_s,
         u" \u05d0\u05b1\u05dc\u05b9\u05d4\u05b4\u05d9\u05dd Elohim \u1f00\u03b3\u03ac\u03c0\u03b7 "_s},
        {"letters outside the basic plane count as letters, symbols there do not",
         u"a\U0001D11Eb \U0001D400"_s, u" a b \U0001D400 "_s},
        {"accented letters", u"Gr\u00fc\u00dfe na\u00efve"_s, u" Gr\u00fc\u00dfe na\u00efve "_s},
        {"superscripts are not digits", u"x\u00b2y"_s, u" x y "_s},
        {"nothing to see", u""_s, u" "_s},
        {"only punctuation", u".,;: !"_s, u" "_s},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(NormalizeSearchWords(testCase.visible), testCase.words);
    }
}

TEST(NormalizeSearchWords, WholeWordsAndPhrasesMatchAcrossPunctuation)
{
    // Gives " And the LORD said Let's go ". The blanks in a needle act as word borders, so " LORD
    // said " would not match "LORD saidst".
    const QString words = NormalizeSearchWords(u"And the LORD said, \u201cLet\u2019s go.\u201d"_s);
    EXPECT_TRUE(words.contains(u" LORD said "_s));
    EXPECT_TRUE(words.contains(u" Let's go "_s));
    EXPECT_TRUE(words.startsWith(u" And "_s));
    EXPECT_TRUE(words.endsWith(u" go "_s));
}

} // namespace
