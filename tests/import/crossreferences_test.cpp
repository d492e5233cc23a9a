/*
 * Checks how the importer reads Bible references in the forms its sources write: plain lists, OSIS
 * references and book names, and how it writes the tag of a reference. The tests are tables of
 * input and expected result. Books are given by their number in the canon, counted from 1, with 0
 * or an empty optional where the input names none.
 */
#include "tools/import/crossreferences.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// GoogleTest calls this to show a piece when a comparison fails, as 23 57:15 for a reference or in
// quotes for text. It must stay outside the unnamed namespace: the library finds it by the
// namespace of its argument type.
void PrintTo(const ReferencePiece& piece, std::ostream* stream)
{
    if (piece.reference)
        *stream << piece.reference->book << ' ' << piece.reference->chapter << ':'
                << piece.reference->verse;
    else
        *stream << '"' << piece.text.toStdString() << '"';
}

namespace {

// A piece holds either a reference or text; the part not in use is empty, as the comparison covers
// both.
ReferencePiece Verse(qint32 book, qint32 chapter, qint32 verse)
{
    return {Reference{book, chapter, verse}, {}};
}

// Text the parser could not turn into a verse, which it must hand back and not drop.
ReferencePiece Text(const QString& text)
{
    return {std::nullopt, text};
}

// A number takes what it lacks from the reference before: "66:2" after Isaiah 57:15 is Isaiah
// 66:2, and "17" after "20:13-15," is Exodus 20:17. A range counts by its first verse, even across
// chapters. "Jude 2" is verse 2, since the book has one chapter. "15:3" after the unknown book
// Wisdom stays text, as does Genesis 51:1, which is beyond the book's 50 chapters.
TEST(ParsePlainReferences, WebStyleLists)
{
    struct Case {
        QString text;
        QList<ReferencePiece> pieces;
    };
    const Case cases[] = {
        {u"Isaiah 57:15; 66:2"_s, {Verse(23, 57, 15), Verse(23, 66, 2)}},
        {u"Exodus 30:12"_s, {Verse(2, 30, 12)}},
        {u" Isaiah 29:13 "_s, {Verse(23, 29, 13)}},
        {u"Isaiah 10:22-23"_s, {Verse(23, 10, 22)}},
        {u"Exodus 20:13-15,17; Deuteronomy 5:17-19,21"_s,
         {Verse(2, 20, 13), Verse(2, 20, 17), Verse(5, 5, 17), Verse(5, 5, 21)}},
        {u"2 Chronicles 36:22,23; Ezra 1:1"_s,
         {Verse(14, 36, 22), Verse(14, 36, 23), Verse(15, 1, 1)}},
        {u"1 Kings 19:1-3; 2 Kings 6:31\u20137:20"_s, {Verse(11, 19, 1), Verse(12, 6, 31)}},
        {u"See Isaiah 9:1; Matthew 4:13-16"_s, {Verse(23, 9, 1), Verse(40, 4, 13)}},
        {u"Isaiah 9:7; Daniel 2:44; See Isaiah 53:8"_s,
         {Verse(23, 9, 7), Verse(27, 2, 44), Verse(23, 53, 8)}},
        {u"Psalm 118:26"_s, {Verse(19, 118, 26)}},
        {u"Deuteronomy 32:43 LXX"_s, {Verse(5, 32, 43)}},
        {u"Hosea 2:17; Wisdom 14:21; 15:3"_s,
         {Verse(28, 2, 17), Text(u"Wisdom 14:21"_s), Text(u"15:3"_s)}},
        {u"Genesis 51:1; Jude 2; Obadiah 1:3"_s,
         {Text(u"Genesis 51:1"_s), Verse(65, 1, 2), Verse(31, 1, 3)}},
        {u"57:15"_s, {Text(u"57:15"_s)}},
        {u"no reference here"_s, {Text(u"no reference here"_s)}},
        {u""_s, {}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.text.toStdString());
        EXPECT_EQ(ParsePlainReferences(testCase.text), testCase.pieces);
    }
}

// A range gives its first verse, a chapter alone its verse 1, and a prefix such as "Bible:" is
// passed over. Case matters here, so "gen.1.1" names nothing; Rev.22.22 is refused because the
// chapter ends at verse 21.
TEST(ParseOsisReference, FirstVerseOfCanonReferences)
{
    struct Case {
        QString osis;
        std::optional<Reference> reference;
    };
    const Case cases[] = {
        {u"Gen.3.16"_s, Reference{1, 3, 16}},
        {u"Exod.6.16-Exod.6.20"_s, Reference{2, 6, 16}},
        {u"1Chr.24"_s, Reference{13, 24, 1}},
        {u"Bible:Rev.22.21"_s, Reference{66, 22, 21}},
        {u"Rev.22.22"_s, std::nullopt},
        {u"Tob.1.1"_s, std::nullopt},
        {u"gen.1.1"_s, std::nullopt},
        {u"Gen"_s, std::nullopt},
        {u"Gen.x.1"_s, std::nullopt},
        {u""_s, std::nullopt},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.osis.toStdString());
        EXPECT_EQ(ParseOsisReference(testCase.osis), testCase.reference);
    }
}

// Unlike OSIS names, these are found in lower case too, and Roman numerals count as digits: "II
// Kings" and "2Kgs" are both book 12. "Kings" without its number could be either book and gives 0.
TEST(FindBookByName, NamesSourcesUse)
{
    struct Case {
        QString name;
        qint32 book;
    };
    const Case cases[] = {
        {u"Genesis"_s, 1},     {u"Gen"_s, 1},       {u"II Kings"_s, 12},
        {u"2 Kings"_s, 12},    {u"2Kgs"_s, 12},     {u"III John"_s, 64},
        {u"3 John"_s, 64},     {u"Psalms"_s, 19},   {u"Psalm"_s, 19},
        {u"psalm"_s, 19},      {u"Song of Solomon"_s, 22}, {u"Revelation"_s, 66},
        {u"Revelation of John"_s, 66}, {u"John"_s, 43}, {u"I John"_s, 62},
        {u"Wisdom"_s, 0},      {u"Kings"_s, 0},     {u""_s, 0},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name.toStdString());
        EXPECT_EQ(FindBookByName(testCase.name), testCase.book);
    }
}

// The abbreviation is replaced in either case and as often as it occurs, but only as a whole word:
// "jude" and "Judg" begin with the same letters and must come through unchanged.
TEST(WithJudgesSpelledOut, OnlyTheAbbreviationLibswordTakesForJude)
{
    const std::pair<const char*, const char*> cases[] = {
        {"jud 17:6", "Judg 17:6"},
        {"jud 13:3 jud 13:6", "Judg 13:3 Judg 13:6"},
        {"Jud 1", "Judg 1"},
        {"jude 1:3", "jude 1:3"},
        {"Jude.1.3", "Jude.1.3"},
        {"Judg.5.1", "Judg.5.1"},
        {"Scofield:jud 2:1", "Scofield:Judg 2:1"},
        {"lu 15:4", "lu 15:4"},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(WithJudgesSpelledOut(QString::fromUtf8(written)), QString::fromUtf8(expected))
            << written;
}

// The braces are bare here. In converted entries they appear as \{Gen-25-25\}, because a bare
// brace would open an RTF group.
TEST(CrossReferenceTag, UsesTheCanonAbbreviation)
{
    EXPECT_EQ(CrossReferenceTag({1, 3, 16}), u"{Gen-3-16}"_s);
    EXPECT_EQ(CrossReferenceTag({46, 13, 4}), u"{1Cor-13-4}"_s);
}

} // namespace
