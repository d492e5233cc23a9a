/*
 * Pins the exact RTF of the lookup messages and entries, and which of their parts are escaped. The
 * bodies are tails of a document: apart from the bare opening, they end in a brace that closes a
 * group opened before them.
 */
#include "core/lookup/lookupdocuments.h"

#include <gtest/gtest.h>

namespace {

TEST(LookupDocuments, PiecesInTheirOrder)
{
    struct Case {
        const char* name;
        QString body;
        const char* expected;
    };
    const Case cases[] = {
        {"entry", DictionaryEntryBody("Grace", "\\i favour\\i0 "),
         "\\cf1\\b Grace\\b0\\cf2  \\i favour\\i0 }"},
        {"not found", DictionaryNotFoundBody(u"gracex"),
         "\\cf1\\b gracex\\b0\\cf2  not found in dictionary}"},
        {"no dictionary", NoDictionaryBody(u"grace"),
         "\\cf1\\b grace\\b0\\cf2  No dictionary is installed.}"},
        {"lexicon not found", LexiconNotFoundBody(u"430"), "430\\b0\\cf2  not found in dictionary}"},
        {"row text", RowTextBody("\\cf1 Gen 3:16\\cf2 Unto the woman"),
         "\\cf1 Gen 3:16\\cf2 Unto the woman}"},
        {"empty row text", RowTextBody({}), "}"},
        {"opening", DictionaryBodyOpening(), "\\cf1\\b "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.body.toStdString(), c.expected) << c.name;
}

TEST(LookupDocuments, PickedTextIsEscapedAndModuleTextIsNot)
{
    // A raw brace in picked text would open or close a group and spoil the document. Entry text is
    // RTF already, and escaping it would show its codes as words, so the last check expects it
    // untouched.
    EXPECT_EQ(EscapeRtf(u"a{b}c\\d"), u"a\\{b\\}c\\\\d");
    EXPECT_EQ(EscapeRtf(u"Lord's \u00e9"), u"Lord's \u00e9");
    EXPECT_EQ(DictionaryNotFoundBody(u"}\\par{"),
              "\\cf1\\b \\}\\\\par\\{\\b0\\cf2  not found in dictionary}");
    EXPECT_EQ(LexiconNotFoundBody(u"4{"), "4\\{\\b0\\cf2  not found in dictionary}");
    EXPECT_EQ(NoDictionaryBody(u"{"), "\\cf1\\b \\{\\b0\\cf2  No dictionary is installed.}");
    EXPECT_EQ(DictionaryEntryBody("A", "{\\b x}"), "\\cf1\\b A\\b0\\cf2  {\\b x}}");
}

} // namespace
