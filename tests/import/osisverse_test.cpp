/*
 * Checks the conversion of OSIS markup to what a module stores. ConvertVerse gives a verse its RTF
 * text behind a label, its folded search words and its Strong's numbers; ConvertCommentaryEntry
 * gives RTF alone. The verse cases run through two tests, one for the exact results and one for
 * whether a small RTF reader accepts the text. The remaining tests cover missing and split verses,
 * commentary entries, and the points where a verse must be treated differently from a commentary.
 */
#include "tools/import/osisverse.h"

#include "core/search/searchfolding.h"
#include "rtftext.h"
#include "tools/import/versewords.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Text and words are given apart because they hold different things: numbers, footnotes and cross
// references show in the text but must not be found as words.
struct Case {
    const char* name;
    // A single entry; verses that have none, or several, are tested on their own below.
    QString osis;
    QString text;  // the fragment behind the label "\cf1 Gen 1:1\cf2 "
    QString words; // the search words: the words alone
};

// The blank at the end only closes \cf2. The gap that shows between label and verse is the blank
// each expected text begins with.
const QString Label = uR"(\cf1 Gen 1:1\cf2 )"_s;

// Each case is one verse entry of Genesis 1:1.
const Case Cases[] = {
    {"Strong's numbers follow their word, bare and with a blank before",
     uR"(In the <w lemma="strong:H7225">beginning</w> <w lemma="strong:H0430">God</w>.)"_s,
     uR"( In the beginning \cf3 <7225>\cf2  God \cf3 <430>\cf2 .)"_s,
     u" In the beginning God "_s},
    {"a word with two numbers, a lemma that is no Strong's number",
     uR"(<w lemma="strong:G3588 strong:G02316 lemma.TR:theos">God</w>)"_s,
     uR"( God \cf3 <3588> <2316>\cf2 )"_s, u" God "_s},
    {"words of Jesus are red, their numbers keep their colour",
     uR"(<q marker="" who="Jesus"><w lemma="strong:G3107">Blessed</w> are</q> they)"_s,
     uR"( \cf6 Blessed \cf3 <3107>\cf6  are\cf2  they)"_s, u" Blessed are they "_s},
    {"words of Jesus as milestones",
     uR"(said, <q sID="q1" who="Jesus"/>Follow me<q eID="q1"/>.)"_s,
     uR"( said, \cf6 Follow me\cf2 .)"_s, u" said Follow me "_s},
    {"added words are italic",
     uR"(I <transChange type="added">am</transChange> the <divineName>LORD</divineName>)"_s,
     uR"( I \i am\i0  the LORD)"_s, u" I am the LORD "_s},
    {"footnotes are bracketed in the footnote colour, without their verse number",
     uR"(good.<note placement="foot"><reference type="annotateRef">1.4 </reference>Heb. between</note>)"_s,
     uR"( good. \cf4 [Heb. between]\cf2 )"_s, u" good "_s},
    {"a note between two words keeps them apart",
     uR"(<w>God</w><note placement="foot">Elohim</note><w>created</w>)"_s,
     uR"( God \cf4 [Elohim]\cf2  created)"_s, u" God created "_s},
    {"braces and backslashes of the text are escaped",
     uR"(a {b} c\1 &amp; d)"_s, uR"( a \{b\} c\\1 & d)"_s, u" a b c 1 d "_s},
    {"plain-text cross references become tags",
     uR"(spirit.<note type="crossReference"> <reference subType="x-origin" type="annotateRef">5:3 </reference> <reference>Isaiah 57:15; 66:2</reference> </note>)"_s,
     uR"( spirit. \cf5 \{Isa-57-15\} \{Isa-66-2\}\cf2 )"_s, u" spirit "_s},
    {"cross references with osisRef, a book outside the canon kept as text",
     uR"(x<note type="crossReference"><reference osisRef="Exod.30.12-Exod.30.16">Ex 30</reference></note> y<note type="crossReference"><reference>Wisdom 14:21</reference></note>)"_s,
     uR"( x \cf5 \{Exod-30-12\}\cf2  y \cf5 Wisdom 14:21\cf2 )"_s,
     u" x y "_s},
    {"Psalm titles stay, headings and speakers go",
     uR"(<title type="section">Creation</title><speaker>Beloved</speaker><title canonical="true" type="psalm">A Psalm</title> <l level="1"/>LORD)"_s,
     uR"( A Psalm LORD)"_s, u" A Psalm LORD "_s},
    {"what follows the end of the book is not verse text",
     uR"(Amen. <chapter eID="Rev.22"/><div canonical="true" eID="b1" osisID="Rev" type="book"/> <div sID="g" type="glossary"/>Abaddon is Hebrew)"_s,
     uR"( Amen.)"_s, u" Amen "_s},
    {"lines and paragraph marks separate words",
     uR"(soul,<l eID="a" level="1"/><l level="2" sID="b"/>There<lb type="x-p"/>is)"_s,
     uR"( soul, There is)"_s, u" soul There is "_s},
    {"USFM leftovers are no words",
     uR"(the \nd LORD\+nd*, or)"_s, uR"( the LORD, or)"_s, u" the LORD or "_s},
    {"typographic apostrophes stay in the text, plain in the words",
     u"Yahweh\u2019s house, \u00b6 \u201cgo\u201d"_s, u" Yahweh\u2019s house, \u00b6 \u201cgo\u201d"_s,
     u" Yahweh's house go "_s},
    {"markup left open at the end of the entry is closed",
     uR"(<q who="Jesus"><transChange type="added">unto</transChange> <w lemma="strong:G1">you)"_s,
     uR"( \cf6 \i unto\i0  you \cf3 <1>\cf6 \cf2 )"_s, u" unto you "_s},
    {"end tags without their start and a lone \"<\" are harmless",
     uR"(</q></w>a < b</transChange>)"_s, uR"( a < b)"_s, u" a b "_s},
};

// In the first case H7225 becomes "\cf3 <7225>\cf2 " behind its word, and H0430 loses its zero.
// After a number the colour around it must return, which is \cf6 within words of Jesus and \cf2
// elsewhere; always going back to \cf2 would end the red at the first number. Words stand between
// single blanks, even where only a note parted them, so "God" and "created" never run together.
TEST(ConvertVerse, OsisSnippets)
{
    for (const Case& testCase : Cases) {
        SCOPED_TRACE(testCase.name);
        const StoredVerse verse = ConvertVerse({1, 1, 1}, {testCase.osis});
        EXPECT_EQ(verse.text, Label + testCase.text);
        // What a reader sees, folded as every search word is.
        EXPECT_EQ(verse.words, FoldForSearch(testCase.words));
        // The numbers must agree with those in the text itself, so this ties the two stored values
        // together without a list in every case.
        EXPECT_EQ(verse.strongsNumbers, StrongsNumbersOfVerse(verse.text));
    }
}

// Every fragment is valid RTF for a small reader, and what it shows begins
// with the label the reader looks for.
TEST(ConvertVerse, TextRendersAsValidRtfBeginningWithTheLabel)
{
    // The same cases as above, now as a reader shows them: an expected string with an unescaped
    // brace could match exactly and still not be valid RTF.
    for (const Case& testCase : Cases) {
        SCOPED_TRACE(testCase.name);
        const StoredVerse verse = ConvertVerse({1, 1, 1}, {testCase.osis});
        const std::optional<QString> shown = RenderRtfFragment(verse.text);
        // Stops the test before the next line would use an empty optional.
        ASSERT_TRUE(shown.has_value());
        EXPECT_TRUE(shown->startsWith(u"Gen 1:1"_s));
    }
}

// No entries at all still give a verse that can be shown and found by its label, not an empty
// text.
TEST(ConvertVerse, MissingVerseHasItsLabelAlone)
{
    const StoredVerse verse = ConvertVerse({43, 3, 16}, {});
    EXPECT_EQ(verse.text, uR"(\cf1 John 3:16\cf2 )"_s);
    // One blank is the empty form of the word list. Words have a blank on both sides, so a search
    // for a whole word can look for " god " and also find the first and last word of a verse.
    EXPECT_EQ(verse.words, u" "_s);
}

// The entries are joined with a blank, so "you." and "Peace" stay apart, and the label is written
// once, in front of the first.
TEST(ConvertVerse, EntriesOfASplitVerseAreJoinedInOrder)
{
    const StoredVerse verse = ConvertVerse({64, 1, 14}, {u"see you."_s, u"Peace be to you."_s});
    EXPECT_EQ(verse.text, uR"(\cf1 3John 1:14\cf2  see you. Peace be to you.)"_s);
}

// A commentary's entry as the Scofield notes and Matthew Henry write them,
// its references as the importer hands them over (libsword's OSIS form).
TEST(ConvertCommentaryEntry, OsisSnippets)
{
    // A commentary entry has no label, so its text begins with its own colour: \cf2, or \cf5 where
    // a reference comes first. A list such as Luke.15.4;Luke.15.6;Luke.15.32 gives three tags, but
    // the range Isa.53.1-Isa.53.6 only one, for its first verse. Wis.1.1 is outside the canon and
    // keeps its words in the body colour. Paragraph marks at the start or end of an entry add no
    // empty paragraph.
    const struct {
        const char* name;
        QString osis;
        QString text;
    } cases[] = {
        {"a reference becomes a tag for each verse it names, in place of its text",
         uR"(See <reference osisRef="Mark.2.22">Mark 2:22,</reference> and <reference osisRef="Luke.15.4;Luke.15.6;Luke.15.32">Luke 15:4,6,32</reference>.)"_s,
         uR"(\cf2 See \cf5 \{Mark-2-22\}\cf2  and \cf5 \{Luke-15-4\} \{Luke-15-6\} \{Luke-15-32\}\cf2 .)"_s},
        {"a range by its first verse; a reference that names no verse keeps its text",
         uR"(<reference osisRef="Isa.53.1-Isa.53.6">Isaiah 53</reference>; <reference osisRef="Wis.1.1">Wisdom 1:1</reference>)"_s,
         uR"(\cf5 \{Isa-53-1\}\cf2 ; Wisdom 1:1)"_s},
        {"headings stand bold in paragraphs of their own, bold emphasis is bold",
         uR"(<title type="x-s2">Chapter 3</title> <div sID="g1" type="x-p"/><hi type="bold">Verses 1-8</hi> Nicodemus<div eID="g1" type="x-p"/><div sID="g2" type="x-p"/>came)"_s,
         uR"(\cf2 \b Chapter 3\b0 \par \b Verses 1-8\b0  Nicodemus\par came)"_s},
        {"Strong's numbers given as savlm, emphasis in italic",
         uR"((Greek - <w savlm="strong:G622">apollumi</w>) <hi type="emphasis">lost</hi>)"_s,
         uR"(\cf2 (Greek - apollumi \cf3 <622>\cf2 ) \i lost\i0 )"_s},
        {"table rows are paragraphs, cells apart",
         uR"(<table><row><cell>Christ's discourse</cell><cell>(1-21)</cell></row><row><cell>John</cell></row></table>)"_s,
         uR"(\cf2 Christ's discourse (1-21)\par John)"_s},
        {"a cross-reference note is a tag as in a verse",
         uR"(grace<note type="crossReference"><reference osisRef="Eph.2.8">Eph 2:8</reference></note>)"_s,
         uR"(\cf2 grace \cf5 \{Eph-2-8\}\cf2 )"_s},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const QString text = ConvertCommentaryEntry(testCase.osis);
        // The converted text is printed as a plain string as well, since backslashes and quotes
        // are hard to read in the escaped form of a failed comparison.
        EXPECT_EQ(text, testCase.text) << text.toStdString();
        EXPECT_TRUE(RenderRtfFragment(text).has_value());
    }
}

// In a verse a heading is no part of the text and a reference outside a
// note is the translation's own words, as before.
TEST(ConvertVerse, KeepsReferencesInItsTextAsWords)
{
    // In a commentary the same markup would give a bold heading and the tag \{John-1-1\}. Here the
    // heading must vanish and "John 1:1" stay in the sentence, which would lose words if a tag
    // took its place.
    const StoredVerse verse = ConvertVerse(
        {1, 1, 1}, {uR"(<title type="x-s">Creation</title>as <reference osisRef="John.1.1">John 1:1</reference> says)"_s});
    EXPECT_EQ(verse.text, Label + uR"( as John 1:1 says)"_s);
}

} // namespace
