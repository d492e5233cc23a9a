/*
 * Checks how a study is written out as text, first the two escaping functions alone and then whole
 * documents. The document tests fill a temporary store through Fill, hand it to WriteStudyDocument
 * with Translation as the source of the verses' text, and compare the result with a literal. Fill
 * and Translation are shared, so a change to either alters what both the Markdown and the HTML
 * test must expect. The part of a document that varies with the time of export is left out of the
 * exact comparison.
 */
#include "temporarystudy.h"

#include "core/study/studydocument.h"
#include "core/study/studywriters.h"

#include <gtest/gtest.h>

namespace {

TEST(StudyWriters, MarkdownEscapesWhatWouldReadAsMarkupAndNothingElse)
{
    // Some marks count only where a line begins. "12. not numbered" has its dot escaped, but the
    // same "12." and "-" inside a sentence stay as they are, and of "===" just the first sign
    // needs a backslash. Four leading spaces would make a code block, so they become no-break
    // spaces. "&amp;" gets a backslash so that it shows as typed and not as "&".
    const struct {
        QString text;
        QString escaped;
    } cases[] = {
        {"& < > \"quotes\" 'single'", "\\& \\< \\> \"quotes\" 'single'"},
        {"back\\slash {braces} (round)", "back\\\\slash {braces} (round)"},
        {"*stars* _under_ `code` [link](x) a|b ~~gone~~",
         "\\*stars\\* \\_under\\_ \\`code\\` \\[link\\](x) a\\|b \\~\\~gone\\~\\~"},
        {"# not a heading", "\\# not a heading"},
        {"- not a list", "\\- not a list"},
        {"+ nor this", "\\+ nor this"},
        {"===", "\\==="},
        {"12. not numbered", "12\\. not numbered"},
        {"3) nor this", "3\\) nor this"},
        {"in 12. the middle - stays", "in 12. the middle - stays"},
        {"    indented", QString(4, QChar(0x00A0)) + "indented"},
        {"<b>raw</b> &amp;", "\\<b\\>raw\\</b\\> \\&amp;"},
        {"שָׁלוֹם عليكم", "שָׁלוֹם عليكم"},
        {"🙏🏽 ✝️", "🙏🏽 ✝️"},
    };
    // Both sides are compared as std::string so that a failure prints readable text, and the input
    // is added to tell which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(MarkdownEscaped(c.text).toStdString(), c.escaped.toStdString())
            << c.text.toStdString();
}

TEST(StudyWriters, HtmlEscapesMarkupAndBothQuotes)
{
    // The ampersand must be replaced before the other signs, or in the same pass. Otherwise "<"
    // would turn into "&lt;" and then into "&amp;lt;".
    EXPECT_EQ(HtmlEscaped("a & b < c > d \"e\" 'f' \\ {g} 🙏🏽 שָׁלוֹם"),
              "a &amp; b &lt; c &gt; d &quot;e&quot; &#39;f&#39; \\ {g} 🙏🏽 שָׁלוֹם");
}

using StudyDocumentTest = TemporaryStudy;

// A code is book * 1000000 + chapter * 1000 + verse, so John 3:16 is 43003016. The expected
// documents below contain these numbers.
const quint32 Genesis11 = Code(1, 1, 1);
const quint32 John316 = Code(43, 3, 16);
const quint32 Jude25 = Code(65, 1, 25);

// A translation that has every verse but Jude 25, and says which verse it is.
std::optional<QString> Translation(quint32 code)
{
    if (code == Jude25)
        return std::nullopt;
    // The "&" and "<more>" show that the verse's text is escaped as well as the reader's own.
    return "text of " + QString::number(code) + " & <more>";
}

// The items are added as John, Jude, Genesis, so a document that kept the order of entry would
// fail the tests of canon order.
void Fill(StudyStore& store)
{
    store.AddBookmark(John316, {"grace & <truth>", "love"});
    // This note holds a single line break, which must stay a break, a blank line, which starts a
    // new paragraph, a "#" at the start of a line, and blank space at the end, which the documents
    // drop.
    store.SetNote(John316, "first line \\ {x}\nsecond \"line\"\n\n# new paragraph 🙏🏽\n  ");
    store.SetVerseHighlight(John316, HighlightColour::Green);
    store.SetWordHighlight({John316, "KJV", 2, 4, HighlightColour::Pink, {}});
    store.SetNote(Jude25, "שָׁלוֹם");
    store.AddBookmark(Genesis11);
}

TEST_F(StudyDocumentTest, MarkdownListsEveryVerseInCanonOrderWithItsTextAndItems)
{
    StudyStore store(StudyPath());
    Fill(store);
    const QString document =
        WriteStudyDocument(store, StudyDocumentForm::Markdown, "KJV", Translation);
    // Genesis has a bookmark without labels, so its line is "Bookmark" with no colon. Jude has no
    // text in this translation and gets a remark in place of the quotation, while its note is
    // still written.
    const QString expected = "## Genesis 1:1\n\n"
                             "> text of 1001001 \\& \\<more\\>\n\n"
                             "- Bookmark\n\n"
                             "## John 3:16\n\n"
                             "> text of 43003016 \\& \\<more\\>\n\n"
                             "- Bookmark: grace \\& \\<truth\\>, love\n\n"
                             "- Highlight: green\n\n"
                             "- Words 2–4 in KJV highlighted: pink\n\n"
                             "first line \\\\ {x}\\\nsecond \"line\"\n\n\\# new paragraph 🙏🏽\n\n"
                             "## Jude 1:25\n\n"
                             "*KJV has no such verse.*\n\n"
                             "שָׁלוֹם\n";
    ASSERT_TRUE(document.startsWith("# Versora study\n\nExported on ")) << document.toStdString();
    EXPECT_TRUE(document.contains("; the verses' text from KJV.\n\n")) << document.toStdString();
    // The comparison starts at the first verse heading, because the lines above it hold the time
    // of export. The title has a single "#" and so is not found by this search.
    EXPECT_EQ(document.mid(document.indexOf("## ")).toStdString(), expected.toStdString());
}

TEST_F(StudyDocumentTest, HtmlEscapesTheReadersTextAndKeepsTheNotesLineBreaks)
{
    StudyStore store(StudyPath());
    Fill(store);
    const QString document =
        WriteStudyDocument(store, StudyDocumentForm::Html, "KJV", Translation);
    const QString expected =
        "<section>\n<h2>John 3:16</h2>\n"
        "<blockquote dir=\"auto\">text of 43003016 &amp; &lt;more&gt;</blockquote>\n"
        "<p class=\"fact\" dir=\"auto\">Bookmark: grace &amp; &lt;truth&gt;, love</p>\n"
        "<p class=\"fact\" dir=\"auto\">Highlight: green</p>\n"
        "<p class=\"fact\" dir=\"auto\">Words 2–4 in KJV highlighted: pink</p>\n"
        "<p class=\"note\" dir=\"auto\">first line \\ {x}<br>\nsecond &quot;line&quot;</p>\n"
        "<p class=\"note\" dir=\"auto\"># new paragraph 🙏🏽</p>\n"
        "</section>\n<section>\n<h2>Jude 1:25</h2>\n"
        "<p class=\"remark\">KJV has no such verse.</p>\n"
        "<p class=\"note\" dir=\"auto\">שָׁלוֹם</p>\n"
        "</section>\n</body>\n</html>\n";
    ASSERT_TRUE(document.startsWith("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">"))
        << document.toStdString();
    EXPECT_TRUE(document.contains("<h2>Genesis 1:1</h2>")) << document.toStdString();
    // The exact comparison runs from John to the closing tags. Of Genesis only the heading is
    // checked, above.
    EXPECT_EQ(document.mid(document.indexOf("<section>\n<h2>John")).toStdString(),
              expected.toStdString());
}

TEST_F(StudyDocumentTest, AnEmptyStudyIsATitleAlone)
{
    StudyStore store(StudyPath());
    const QString document =
        WriteStudyDocument(store, StudyDocumentForm::Markdown, "KJV", Translation);
    // Verse headings begin with "##" and the title with one "#", so this finds a section if any
    // was written.
    EXPECT_FALSE(document.contains("##")) << document.toStdString();
}

} // namespace
