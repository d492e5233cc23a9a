/*
 * Splits verses into numbered words and maps a selected stretch of text back to them. Each chapter
 * is built from RTF as a module would hold it, so labels and Strong's numbers are present in the
 * text and must be passed over. Words are counted from 1 within their verse, and ends are
 * exclusive, for words and selections alike.
 */
#include "core/chapter/versewords.h"

#include "core/scripture/canon.h"
#include "support/fixturemodules.h"

#include <gtest/gtest.h>

namespace {

// The empty entry before the first semicolon is the default colour 0, so blue is \cf1 and black
// \cf2.
const QString Header =
    QStringLiteral("{\\rtf1{\\colortbl;\\red0\\green0\\blue255;\\red0\\green0\\blue0;}\\fs24 ");

quint32 John3(qint32 verse)
{
    return EncodeVerseCode({43, 3, verse});
}

// John 3:1-3, each verse of these words.
ChapterText ThreeVerses(const QStringList& words)
{
    // There are as many verses as entries in the list, so a list of one string gives a chapter
    // with verse 1 alone.
    QList<ModuleVerse> verses;
    for (qint32 verse = 1; verse <= qint32(words.size()); ++verse)
        verses.append({John3(verse), FixtureModules::VerseText(John3(verse), words[verse - 1])});
    return ChapterText(Header, verses);
}

QStringList WordsOf(const ChapterText& chapter, const ChapterVerse& verse)
{
    QStringList words;
    // The places are positions in the whole chapter's text, not in the verse, so they are cut from
    // chapter.Text().
    for (const WordPlace& word : WordPlaces(chapter, verse))
        words.append(chapter.Text().mid(word.start, word.end - word.start));
    return words;
}

TEST(VerseWords, AreCountedWithoutTheLabelAndStrongsNumbers)
{
    const struct {
        const char* name;
        QString text;
        QStringList words;
    } cases[] = {
        {"plain words", "For God so loved", {"For", "God", "so", "loved"}},
        {"punctuation stays with its word", "world, that he gave", {"world,", "that", "he", "gave"}},
        {"Strong's numbers are no words", "In the beginning <7225> God <430>",
         {"In", "the", "beginning", "God"}},
        {"a dash alone is no word", "Lord \u2014 he", {"Lord", "he"}},
        {"accents and other scripts", "créa ἀγάπη", {"créa", "ἀγάπη"}},
        {"a line break parts words", "one\u2028two", {"one", "two"}},
        {"none", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ChapterText chapter = ThreeVerses({c.text});
        EXPECT_EQ(WordsOf(chapter, chapter.Verses().first()), c.words);
    }
}

// Positions are counted in the chapter's text: the verse's label, the
// words' numbers and where a selection starts and ends.
TEST(VerseWords, ASelectionGivesTheWordsOfOneVerseItTouches)
{
    const ChapterText chapter = ThreeVerses({QStringLiteral("Ye must be born again"),
                                             QStringLiteral("The wind bloweth <4154> where"),
                                             QStringLiteral("Art thou a master")});
    const QString& text = chapter.Text();
    // The search starts at the verse's own start, so a word that also stands in an earlier verse
    // is not taken from there. It does not stop at the verse's end: the word must occur in the
    // verse asked for.
    const auto at = [&](const char* word, qint32 verse) {
        return qint32(text.indexOf(QLatin1String(word), chapter.FindVerse(John3(verse))->start));
    };
    const struct {
        const char* name;
        qint32 start;
        qint32 end;
        // Empty when the selection touches no word, or words of two verses. Otherwise the verse
        // with its first and last word: from inside "must" to the first letter of "again" gives 2
        // to 5.
        std::optional<VerseWords> words;
    } cases[] = {
        {"one whole word", at("must", 1), at("must", 1) + 4, VerseWords{John3(1), 2, 2}},
        {"part of a word is the word", at("born", 1) + 1, at("born", 1) + 2,
         VerseWords{John3(1), 4, 4}},
        {"from inside one word into another", at("must", 1) + 2, at("again", 1) + 1,
         VerseWords{John3(1), 2, 5}},
        {"a number between words is passed", at("bloweth", 2), at("where", 2) + 2,
         VerseWords{John3(2), 3, 4}},
        {"the label alone touches no word", chapter.FindVerse(John3(2))->start,
         chapter.FindVerse(John3(2))->labelEnd, std::nullopt},
        {"a blank between words touches none", at("must", 1) + 4, at("must", 1) + 5,
         std::nullopt},
        {"words of two verses", at("again", 1), at("wind", 2) + 1, std::nullopt},
        {"the end of a verse and the label of the next", at("again", 1),
         chapter.FindVerse(John3(2))->labelEnd, VerseWords{John3(1), 5, 5}},
        {"nothing selected", at("must", 1), at("must", 1), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WordsOfSelection(chapter, c.start, c.end), c.words);
    }
}

} // namespace
