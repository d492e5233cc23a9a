#include "tools/import/swordtext.h"

#include <gtest/gtest.h>

namespace {

// The same Spanish words as each encoding writes them.
TEST(SwordText, KeepsAccentsInEitherEncoding)
{
    const struct {
        QByteArray bytes;
        SwordEncoding encoding;
        QString text;
    } cases[] = {
        {"am\xc3\xb3 \xc3\xa1 su Hijo unig\xc3\xa9nito", SwordEncoding::Utf8,
         QStringLiteral("am\u00f3 \u00e1 su Hijo unig\u00e9nito")},
        {"am\xf3 \xe1 su Hijo unig\xe9nito", SwordEncoding::Latin1,
         QStringLiteral("am\u00f3 \u00e1 su Hijo unig\u00e9nito")},
        {"MOIS\xc9S, \xbf" "CAZAR\xc1S?", SwordEncoding::Latin1,
         QStringLiteral("MOIS\u00c9S, \u00bfCAZAR\u00c1S?")},
        // Such modules are written in the Windows code page: its quotes.
        {"\x93" "Dios\x94 \x97", SwordEncoding::Latin1, QStringLiteral("\u201cDios\u201d \u2014")},
        {"", SwordEncoding::Latin1, QString()},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(DecodeSwordText(testCase.bytes, testCase.encoding), testCase.text)
            << testCase.text.toStdString();
}

} // namespace
