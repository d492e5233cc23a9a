/*
 * Checks how markup is cut into texts and tags, with entities decoded and damaged markup kept
 * readable. Tokens runs the scanner to its end and writes each token as one string, so a case
 * compares two plain lists.
 */
#include "tools/import/markupscanner.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One line per token: "text:...", "<name a=v>", "</name>", "<name/>".
QStringList Tokens(const QString& markup)
{
    QStringList tokens;
    MarkupScanner scanner(markup);
    MarkupToken token;
    // One token is used for the whole run, so Next must replace what the tag before left in it:
    // <lb /> after a <div> with two attributes has to come out bare.
    while (scanner.Next(token)) {
        QString attributes;
        for (const auto& [name, value] : token.attributes)
            attributes += u' ' + name + u'=' + value;
        switch (token.kind) {
        case MarkupToken::Kind::Text:
            tokens.append(u"text:"_s + token.text);
            break;
        case MarkupToken::Kind::StartTag:
            tokens.append(u'<' + token.name + attributes + u'>');
            break;
        // Attributes are left out here, so a test would not notice an end tag that carries some.
        case MarkupToken::Kind::EndTag:
            tokens.append(u"</"_s + token.name + u'>');
            break;
        case MarkupToken::Kind::EmptyTag:
            tokens.append(u'<' + token.name + attributes + u"/>"_s);
            break;
        }
    }
    return tokens;
}

// Entities are decoded in texts and attribute values, but an unknown one such as "&bogus;" stays
// as written. A "<" that opens no name is text and starts a new token, so "a < b <3 c" gives
// three. A tag cut off by the end of the input is text as well, while one with an unclosed quote
// ends at its ">" and loses that attribute.
TEST(MarkupScanner, TokensOfEntries)
{
    struct Case {
        QString markup;
        QStringList tokens;
    };
    const Case cases[] = {
        {uR"(In <w lemma="strong:H7225">the</w>)"_s,
         {u"text:In "_s, u"<w lemma=strong:H7225>"_s, u"text:the"_s, u"</w>"_s}},
        {uR"(<div type='x-p' sID="a"/><lb />)"_s, {u"<div type=x-p sID=a/>"_s, u"<lb/>"_s}},
        {uR"(<foreign xml:lang="la">aquila</foreign>)"_s,
         {u"<foreign xml:lang=la>"_s, u"text:aquila"_s, u"</foreign>"_s}},
        {uR"(a &amp; b &lt;c&gt; &#8217; &#x2019; &quot;d&apos; &bogus; & e)"_s,
         {u"text:a & b <c> \u2019 \u2019 \"d' &bogus; & e"_s}},
        {uR"(<ref target="a&amp;b">x</ref>)"_s,
         {u"<ref target=a&b>"_s, u"text:x"_s, u"</ref>"_s}},
        {uR"(a < b <3 c)"_s, {u"text:a "_s, u"text:< b "_s, u"text:<3 c"_s}},
        {uR"(cut <w lemma="x")"_s, {u"text:cut "_s, u"text:<w lemma=\"x\""_s}},
        {uR"(<w broken="x>y)"_s, {u"<w>"_s, u"text:y"_s}},
        {u""_s, {}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.markup.toStdString());
        EXPECT_EQ(Tokens(testCase.markup), testCase.tokens);
    }
}

} // namespace
