/*
 * Feeds RTF strings to ReadRtf and compares the paragraphs and runs that come back with
 * hand-written ones. Cases() is the table of inputs; Runs() brings a parsed document into the
 * shape of that table, with Describe putting each format into words, and Render() turns both sides
 * into one line of text, so a mismatch shows as a difference between two strings. Each parsed case
 * must also leave BrokenRichTextPromise with nothing to report. The remaining tests cover what the
 * table does not hold: plain text, character positions and the format of paragraph marks.
 */
#include "core/text/rtfreader.h"

#include "core/settings/settings.h"
#include "core/style/stylesheet.h"
#include "support/richtextpromises.h"

#include "formatdescription.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The header every document starts with, built from the default style sheet.
std::string DefaultHeader()
{
    const Settings noFile({}); // every key takes its default
    return LoadStyleSheet(noFile).documentHeader.toStdString();
}

// A run as the cases write it: its text and the fields of its format that
// differ from the defaults, in the order Describe gives them.
struct Run {
    std::string text;
    std::string format;
};
using Paragraph = std::vector<Run>;

// Even empty input gives one paragraph, so the expected value for "nothing" is {{}}, one paragraph
// without runs, and not an empty list.
struct Case {
    std::string name;
    std::string rtf; // UTF-8
    std::vector<Paragraph> paragraphs;
};

// Runs as one line, each paragraph in brackets, characters that do not print
// as \uXXXX, so that a failure shows the difference at a glance.
std::string Render(const std::vector<Paragraph>& paragraphs)
{
    std::string line;
    for (const Paragraph& paragraph : paragraphs) {
        line += '[';
        for (const Run& run : paragraph) {
            // Compares addresses, not contents, so that only the first run goes without a blank in
            // front, even if a later one has the same text and format.
            if (&run != &paragraph.front())
                line += ' ';
            line += '"';
            for (const QChar c : QString::fromStdString(run.text)) {
                if (c.unicode() < 0x20 || c.unicode() >= 0x7F)
                    line += QStringLiteral("\\u%1")
                                .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                                .toStdString();
                else
                    line += char(c.unicode());
            }
            line += '"';
            if (!run.format.empty())
                line += '{' + run.format + '}';
        }
        line += ']';
    }
    return line;
}

// Keeps the run boundaries as the reader set them, so a case also fails when equal neighbours were
// not merged. The format of the paragraph mark is dropped here;
// ParagraphMarkTakesTheFormatWhereTheParagraphEnds checks it.
std::vector<Paragraph> Runs(const RichDocument& document)
{
    std::vector<Paragraph> paragraphs;
    for (const RichParagraph& paragraph : document.paragraphs) {
        Paragraph& runs = paragraphs.emplace_back();
        for (const TextRun& run : paragraph.runs)
            runs.push_back({run.text.toStdString(), Describe(run.format)});
    }
    return paragraphs;
}

// The bytes are decoded from UTF-8 before the reader sees them, so Greek and Hebrew in a case
// arrive as characters.
RichDocument Read(const std::string& rtf)
{
    return ReadRtf(QString::fromStdString(rtf));
}

std::string Repeat(const std::string& piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// What Describe gives for text under the default header. No size is named because the header
// leaves it at the default; bold comes before the colour, so cases put "b " in front.
const std::string Verdana = "cf=#000000 f=Verdana";
const std::string Brown = "cf=#a52a2a f=Verdana";

// Names are "group/what is tested" and are printed on failure. Some expected values need working
// out: \red300 keeps 300 - 256 = 44, which is 2c, and \green-1 becomes ff. \cf9 and \f7 point past
// their tables and fall back to the default colour and font, so "d" and "e" merge into one run. In
// \bin3 }}}}g the three bytes after the blank are data, the fourth brace closes the group and only
// "g" is left.
std::vector<Case> Cases()
{
    const std::string header = DefaultHeader();
    return {
        // The documents the program builds.
        {"header/verse",
         header + R"(\cf1 Gen 1:1\cf2 In the beginning \cf3 <7225>\cf2 God\par })",
         {{{"Gen 1:1In the beginning ", Verdana}, {"<7225>", Brown}, {"God", Verdana}}, {}}},
        {"header/dictionary entry",
         header + R"(\cf1\b AGAPE\b0\cf2  love})",
         {{{"AGAPE", "b " + Verdana}, {" love", Verdana}}}},
        {"header/words of Jesus and a cross reference",
         header + R"(\cf6 Follow me.\cf5  \{Gen-3-16\}})",
         {{{"Follow me.", "cf=#ff0000 f=Verdana"}, {" {Gen-3-16}", "cf=#314f4f f=Verdana"}}}},
        {"header/empty body", header + "}", {{}}},

        // Tables.
        {"tables/colour and font",
         R"({\rtf1{\colortbl;\red0\green100\blue0;\red255\green0\blue0;})"
         R"({\fonttbl{\f1\fnil\fcharset0 Times New Roman;}{\f2 Courier}})"
         R"(\f2\fs30 a\cf1 b\cf2\f1 c\cf0 d\cf9 e\f7 f})",
         {{{"a", "f=Courier fs=30"},
           {"b", "cf=#006400 f=Courier fs=30"},
           {"c", "cf=#ff0000 f=Times New Roman fs=30"},
           {"de", "f=Times New Roman fs=30"},
           {"f", "fs=30"}}}},
        {"tables/font entries without groups",
         R"({\rtf1{\fonttbl\f0\fswiss Arial;\f1\froman Times;}\f0 a\f1 b})",
         {{{"a", "f=Arial"}, {"b", "f=Times"}}}},
        {"tables/component out of range keeps its low eight bits",
         R"({{\colortbl;\red300\green-1\blue0;}\cf1 a})",
         {{{"a", "cf=#2cff00"}}}},
        {"tables/background and highlight",
         R"({{\colortbl;\red1\green2\blue3;}a\cb1 b\highlight0 c\highlight1 d})",
         {{{"a", ""}, {"b", "cb=#010203"}, {"c", ""}, {"d", "cb=#010203"}}}},

        // Character format.
        {"format/groups restore",
         R"(a{\b b{\i c}d}e)",
         {{{"a", ""}, {"b", "b"}, {"c", "b i"}, {"d", "b"}, {"e", ""}}}},
        {"format/plain", R"(\b\i\ul\fs40 a\plain b)", {{{"a", "b i ul fs=40"}, {"b", ""}}}},
        {"format/toggles",
         R"(\b a\b0 b\i c\i0 d\ul e\ulnone f\uldb g\ul0 h\b1 i)",
         {{{"a", "b"},
           {"b", ""},
           {"c", "i"},
           {"d", ""},
           {"e", "ul"},
           {"f", ""},
           {"g", "ul"},
           {"h", ""},
           {"i", "b"}}}},
        {"format/equal neighbours merge", R"(a\b\b0 b{c}\i\plain d)", {{{"abcd", ""}}}},
        {"format/raised and lowered",
         R"(a\super b\nosupersub c\sub d\up4 e\dn f\up0 g)",
         {{{"a", ""},
           {"b", "super"},
           {"c", ""},
           {"d", "sub"},
           {"e", "super"},
           {"f", "sub"},
           {"g", ""}}}},
        {"format/size without or with a zero parameter is the default",
         R"(\fs30 a\fs b\fs30 c\fs0 d)",
         {{{"a", "fs=30"}, {"b", ""}, {"c", "fs=30"}, {"d", ""}}}},
        {"format/paragraph words keep the character format",
         R"({\rtf1\ansi\ansicpg1253\deff0\pard\plain\b a\pard b})",
         {{{"ab", "b"}}}},

        // Characters.
        {"characters/control symbols",
         R"(a\\b\{c\}d\~e\-f\_g)",
         {{{"a\\b{c}d\u00a0ef\u2011g", ""}}}},
        {"characters/escaped brace in a group", R"({\b \}})", {{{"}", "b"}}}},
        {"characters/hex escapes are code page 1252", R"(caf\'e9 \'93q\'94)", {{{"café “q”", ""}}}},
        {"characters/unicode with its fallback", R"(it\u8217?s)", {{{"it’s", ""}}}},
        {"characters/no fallback", R"(\uc0\u8217?)", {{{"’?", ""}}}},
        {"characters/two fallback letters", R"(\uc2\u8217ab c)", {{{"’ c", ""}}}},
        {"characters/an escape is one fallback character",
         R"({\uc2\u233\'65\'66x})",
         {{{"éx", ""}}}},
        {"characters/a brace ends the fallback", R"(\uc3\u233{\b x})", {{{"é", ""}, {"x", "b"}}}},
        {"characters/fallback count belongs to the group", R"({\uc0 a}\u233?)", {{{"aé", ""}}}},
        {"characters/a control word is one fallback character", R"(\u233\par x)", {{{"éx", ""}}}},
        {"characters/surrogate pair", R"(\u-10179?\u-8704?)", {{{"😀", ""}}}},
        {"characters/code point above 16 bits", R"(\u128512?)", {{{"😀", ""}}}},
        {"characters/line and tab", R"(a\line b\tab c)", {{{"a\u2028b\tc", ""}}}},
        {"characters/named typography", R"(\lquote x\rquote\emdash\bullet)", {{{"‘x’—•", ""}}}},
        {"characters/non-ASCII text as itself", "Ἐν ἀρχῇ בְּרֵאשִׁית", {{{"Ἐν ἀρχῇ בְּרֵאשִׁית", ""}}}},
        {"characters/line ends in the source mean nothing", "a\r\nb\nc", {{{"abc", ""}}}},

        // Paragraphs.
        {"paragraphs/par", R"(a\par b\par)", {{{"a", ""}}, {{"b", ""}}, {}}},
        {"paragraphs/backslash and line end",
         "a\\\nb\\\r\nc",
         {{{"a", ""}}, {{"b", ""}}, {{"c", ""}}}},
        {"paragraphs/characters that would break a block",
         "a\\u10?b\\'0dc\u2029d\\u-560?e",
         {{{"a", ""}}, {{"b", ""}}, {{"c", ""}}, {{"d\ufffde", ""}}}},

        // What is not shown.
        {"hidden/destinations",
         R"({\rtf1{\*\generator Riched20;}a{\info{\title T}{\author A}}b{\stylesheet{\s0 Normal;}})"
         R"(c{\pict\wmetafile8 0102ff}d{\header H}e{\*\unknown{\b x}y}f{\footnote n}g})",
         {{{"abcdefg", ""}}}},
        {"hidden/binary data", R"({\pict\bin3 }}}}g)", {{{"g", ""}}}},
        {"hidden/unknown control words",
         R"(a\foo b\bar-12 c\x\y d\zz5e\B f\stylesheets g)",
         {{{"abcdefg", ""}}}},
        {"hidden/destinations outside every group do not hide", R"(a\*b\info c)", {{{"abc", ""}}}},

        // Malformed input.
        {"malformed/empty", "", {{}}},
        {"malformed/braces alone", "}}}{{{", {{}}},
        {"malformed/extra closing braces", "a}}b{c}}d", {{{"abcd", ""}}}},
        {"malformed/missing closing braces", R"({\b a{\i b)", {{{"a", "b"}, {"b", "b i"}}}},
        {"malformed/cut-off control word", R"(a\b)", {{{"a", ""}}}},
        {"malformed/cut-off backslash", "a\\", {{{"a", ""}}}},
        {"malformed/cut-off hex escape", R"(a\'e)", {{{"a", ""}}}},
        {"malformed/cut-off unicode", R"(a\u)", {{{"a", ""}}}},
        {"malformed/minus without digits is text", R"(a\fs-)", {{{"a-", ""}}}},
        {"malformed/hex escape without digits", R"(\'zz)", {{{"zz", ""}}}},
        {"malformed/huge numbers",
         R"(\fs99999999999999999999 a\cf99999999999 b\u99999999999?c\b-99999999999 d)",
         {{{"ab\ufffdc", "fs=3276"}, {"d", "b fs=3276"}}}},
        {"malformed/huge unicode skip", R"(\uc99999999999\u233 abc{x}\'41)", {{{"éxA", ""}}}},
        {"malformed/huge binary length", R"(a\bin99999999999 b)", {{{"a", ""}}}},
        {"malformed/deep nesting",
         Repeat("{", 5000) + "x" + Repeat("}", 5000) + "y",
         {{{"xy", ""}}}},
        {"malformed/format inside deep nesting",
         R"({\b )" + Repeat("{", 2000) + R"(\i x)" + Repeat("}", 2000) + "y}z",
         {{{"x", "b i"}, {"y", "b"}, {"z", ""}}}},
    };
}

TEST(RtfReader, InputsGiveTheirRuns)
{
    // Failures do not stop the loop, so one run lists all the broken cases.
    for (const Case& c : Cases()) {
        const RichDocument document = Read(c.rtf);
        EXPECT_EQ(Render(Runs(document)), Render(c.paragraphs)) << c.name;
        EXPECT_EQ(BrokenRichTextPromise(document).toStdString(), "") << c.name;
    }
}

TEST(RtfReader, PlainTextJoinsParagraphsWithLineFeeds)
{
    // The last \par opens an empty third paragraph, which is why the text ends with a line feed.
    // \line stays inside its paragraph as U+2028 and must not become a line feed, or it would look
    // like a paragraph end.
    const RichDocument chapter = Read(
        DefaultHeader() + R"(\cf1 Ps 117:1\cf2  O praise \cf3 <1984>\cf2  the LORD\par )"
                          R"(\cf1 Ps 117:2\cf2  For his merciful kindness\line is great\par })");
    EXPECT_EQ(PlainText(chapter),
              QStringLiteral("Ps 117:1 O praise <1984> the LORD\n"
                             "Ps 117:2 For his merciful kindness\u2028is great\n"));
    // One empty paragraph has nothing to be joined to, so no line feed appears.
    EXPECT_EQ(PlainText(Read("")), QString());
}

TEST(RtfReader, PositionsCountEveryCharacterAndEveryParagraphMark)
{
    const RichDocument document = Read(R"(ab{\b cd}\par\par e\line f)");
    ASSERT_EQ(document.paragraphs.size(), 3);
    EXPECT_EQ(document.paragraphs[0].Length(), 4);
    EXPECT_EQ(document.paragraphs[1].Length(), 0);
    EXPECT_EQ(document.paragraphs[2].Length(), 3);
    // Each paragraph adds one for its mark, including the last, which has no \par of its own: 5 +
    // 1 + 4 = 10. The \line counts as one character, which makes "e\line f" three long.
    EXPECT_EQ(document.CharacterCount(), 4 + 1 + 0 + 1 + 3 + 1);
}

TEST(RtfReader, ParagraphMarkTakesTheFormatWhereTheParagraphEnds)
{
    // The first \par stands inside the group, so its mark is 40 half-points although the "a"
    // before it has the default size. The second paragraph ends with the input, where bold is
    // still on, and its mark takes that.
    const RichDocument document = Read(R"(a{\fs40\par}\b b)");
    ASSERT_EQ(document.paragraphs.size(), 2);
    EXPECT_EQ(document.paragraphs[0].markFormat.halfPoints, 40);
    EXPECT_TRUE(document.paragraphs[1].markFormat.bold);
}

} // namespace
