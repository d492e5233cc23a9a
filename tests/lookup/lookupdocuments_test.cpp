#include "core/lookup/lookupdocuments.h"

#include <gtest/gtest.h>

namespace {

const QString Header = QStringLiteral("{\\rtf1\\f1\\fs24 ");

TEST(LookupDocuments, PiecesInTheirOrder)
{
    struct Case {
        const char* name;
        QString document;
        const char* expected;
    };
    const Case cases[] = {
        {"entry", DictionaryEntryDocument(Header, "Grace", "\\i favour\\i0 "),
         "{\\rtf1\\f1\\fs24 \\cf1\\b Grace\\b0\\cf2  \\i favour\\i0 }"},
        {"not found", DictionaryNotFoundDocument(Header, u"gracex"),
         "{\\rtf1\\f1\\fs24 \\cf1\\b gracex\\b0\\cf2  not found in dictionary}"},
        {"no dictionary", NoDictionaryDocument(Header, u"grace"),
         "{\\rtf1\\f1\\fs24 \\cf1\\b grace\\b0\\cf2  No dictionary is installed.}"},
        {"lexicon not found", LexiconNotFoundDocument(Header, u"430"),
         "{\\rtf1\\f1\\fs24 430\\b0\\cf2  not found in dictionary}"},
        {"row text", RowTextDocument(Header, "\\cf1 Gen 3:16\\cf2 Unto the woman"),
         "{\\rtf1\\f1\\fs24 \\cf1 Gen 3:16\\cf2 Unto the woman}"},
        {"empty row text", RowTextDocument(Header, {}), "{\\rtf1\\f1\\fs24 }"},
        {"opening", DictionaryDocumentOpening(Header), "{\\rtf1\\f1\\fs24 \\cf1\\b "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.document.toStdString(), c.expected) << c.name;
}

TEST(LookupDocuments, PickedTextIsEscapedAndModuleTextIsNot)
{
    EXPECT_EQ(EscapeRtf(u"a{b}c\\d"), u"a\\{b\\}c\\\\d");
    EXPECT_EQ(EscapeRtf(u"Lord's \u00e9"), u"Lord's \u00e9");
    EXPECT_EQ(DictionaryNotFoundDocument(Header, u"}\\par{"),
              Header + "\\cf1\\b \\}\\\\par\\{\\b0\\cf2  not found in dictionary}");
    EXPECT_EQ(LexiconNotFoundDocument(Header, u"4{"),
              Header + "4\\{\\b0\\cf2  not found in dictionary}");
    EXPECT_EQ(NoDictionaryDocument(Header, u"{"),
              Header + "\\cf1\\b \\{\\b0\\cf2  No dictionary is installed.}");
    EXPECT_EQ(DictionaryEntryDocument(Header, "A", "{\\b x}"), Header + "\\cf1\\b A\\b0\\cf2  {\\b x}}");
}

} // namespace
