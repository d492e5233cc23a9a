/*
 * Checks how SearchWords turns a verse as shown into a line of words parted by single blanks. The
 * result has a blank at both ends, so a pattern such as "% lord %" can find whole words even at
 * the edges.
 */
#include "data/searchwords.h"

#include <gtest/gtest.h>

namespace {

TEST(SearchWords, KeepsWordsApostrophesAndHyphensAndBlanksTheRest)
{
    // Letter case stays as it is, and curly apostrophes become straight ones. Hebrew vowel points
    // stay with their letters. Both characters outside the BMP take two UTF-16 units, yet U+1D11E
    // is a symbol and turns into a blank, while U+1D400 is a letter and stays.
    const struct {
        const char* visible;
        const char* words;
    } cases[] = {
        {"In the beginning God created the heaven and the earth.",
         " In the beginning God created the heaven and the earth "},
        {"the LORD, and", " the LORD and "},
        {"the LORD\u2019S house", " the LORD'S house "},
        {"\u2018Lord\u2019s\u2019", " 'Lord's' "},
        {"\u00b6 And  it came\tto pass;", " And it came to pass "},
        {"Beth-el: Maher-shalal-hash-baz", " Beth-el Maher-shalal-hash-baz "},
        {"  ", " "},
        {"", " "},
        {"chapter 3, verse 16", " chapter 3 verse 16 "},
        {"Grüße naïve", " Grüße naïve "},
        {"\u05d1\u05bc\u05b0\u05e8\u05b5\u05d0\u05e9\u05b4\u05c1\u05d9\u05ea", " \u05d1\u05bc\u05b0\u05e8\u05b5\u05d0\u05e9\u05b4\u05c1\u05d9\u05ea "},
        {"a\U0001D11Eb \U0001D400", " a b \U0001D400 "},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.visible);
        EXPECT_EQ(SearchWords(QString::fromUtf8(test.visible)), QString::fromUtf8(test.words));
    }
}

} // namespace
