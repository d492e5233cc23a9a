/*
 * Pins the exact RTF that RtfFragmentBuilder writes for short sequences of calls, and in places
 * the visible text beside it, so a blank or control word that moves fails here. Each test takes a
 * fresh builder, since text, open runs and pending blanks gather in it from call to call. Two
 * tests also hand the RTF to a reader: SearchWordsOfVerse for the colours that count as words,
 * RenderRtfFragment for the escaping.
 */
#include "tools/import/rtffragment.h"
#include "tools/import/versewords.h"

#include "rtftext.h"

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

TEST(RtfFragmentBuilder, WhiteSpaceCollapsesAcrossRuns)
{
    RtfFragmentBuilder builder;
    builder.AppendText(u"  one \t\n two "_s);
    builder.PushColour(TextColour::Footnote);
    builder.AppendText(u" three "_s);
    builder.PopColour();
    builder.AppendText(u" four  "_s);
    // The blank after \cf4 only ends the control word; of the two after \cf2 the second is the one
    // shown before "four".
    EXPECT_EQ(builder.Rtf(), uR"(\cf2 one two \cf4 three\cf2  four)"_s);
    EXPECT_EQ(builder.VisibleText(), u"one two three four"_s);
}

TEST(RtfFragmentBuilder, OnlyTheColoursOfWordsAreSearchable)
{
    RtfFragmentBuilder builder;
    const std::pair<TextColour, QString> runs[] = {
        {TextColour::Label, u"Gen 1:1"_s},  {TextColour::Normal, u"In"_s},
        {TextColour::Strongs, u"<1>"_s},     {TextColour::WordsOfJesus, u"Follow"_s},
        {TextColour::Footnote, u"[note]"_s}, {TextColour::CrossReference, u"{Gen-1-1}"_s},
    };
    for (const auto& [colour, text] : runs) {
        builder.RequestBlank();
        builder.PushColour(colour);
        builder.AppendText(text);
        builder.PopColour();
    }
    EXPECT_EQ(SearchWordsOfVerse(builder.Rtf()), u" in follow "_s);
    EXPECT_EQ(builder.VisibleText(), u"Gen 1:1 In <1> Follow [note] {Gen-1-1}"_s);
}

TEST(RtfFragmentBuilder, RunsThatShowNothingWriteNothing)
{
    RtfFragmentBuilder builder;
    builder.AppendText(u"a"_s);
    builder.PushColour(TextColour::Strongs);
    builder.BeginItalic();
    builder.EndItalic();
    builder.PopColour();
    builder.AppendText(u"b"_s);
    // A colour and an italic run without text leave no \cf or \i behind, so "a" and "b" stay
    // together.
    EXPECT_EQ(builder.Rtf(), uR"(\cf2 ab)"_s);
}

TEST(RtfFragmentBuilder, OpenRunsAreClosedAndStateDoesNotSpill)
{
    RtfFragmentBuilder builder;
    builder.BeginBold();
    builder.BeginItalic();
    builder.AppendText(u"x"_s);
    // Neither End was called: Rtf() itself adds \i0 and \b0.
    EXPECT_EQ(builder.Rtf(), uR"(\cf2 \i \b x\i0 \b0 )"_s);
}

TEST(RtfFragmentBuilder, NestedItalicClosesOnce)
{
    RtfFragmentBuilder builder;
    builder.BeginItalic();
    builder.AppendText(u"a"_s);
    builder.BeginItalic();
    builder.AppendText(u"b"_s);
    builder.EndItalic();
    builder.AppendText(u"c"_s);
    builder.EndItalic();
    builder.AppendText(u"d"_s);
    // The inner EndItalic writes nothing, so "c" is still italic; only the outer one gives \i0.
    EXPECT_EQ(builder.Rtf(), uR"(\cf2 \i abc\i0 d)"_s);
}

TEST(RtfFragmentBuilder, ParagraphBreaksNeitherLeadNorRepeat)
{
    RtfFragmentBuilder builder;
    builder.AppendParagraphBreak();
    builder.AppendText(u"a "_s);
    builder.AppendParagraphBreak();
    builder.AppendParagraphBreak();
    builder.AppendText(u" b"_s);
    // The blank after \par is its delimiter, not text: the blanks on both sides of the break are
    // gone.
    EXPECT_EQ(builder.Rtf(), uR"(\cf2 a\par b)"_s);
    EXPECT_EQ(builder.VisibleText(), u"a\nb"_s);
}

TEST(RtfFragmentBuilder, SpecialCharactersAreEscapedAndRenderBack)
{
    RtfFragmentBuilder builder;
    builder.AppendText(u"{a} \\b\\ \u05d0 \u2019"_s);
    EXPECT_EQ(builder.Rtf(), u"\\cf2 \\{a\\} \\\\b\\\\ \u05d0 \u2019"_s);
    EXPECT_EQ(RenderRtfFragment(builder.Rtf()), builder.VisibleText());
}

} // namespace
