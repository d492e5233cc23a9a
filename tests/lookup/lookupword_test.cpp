/*
 * Checks the plain functions that turn a picked word into something to look up. The first
 * character decides the kind, then the Strong's number or the cross reference is cut out of the
 * word, and the book number selects the lexicon. None of this opens a module, so tables of words
 * and expected results are enough.
 */
#include "core/lookup/lookupword.h"

#include <gtest/gtest.h>

namespace {

TEST(LookupWord, KindByFirstCharacter)
{
    struct Case {
        const char16_t* word;
        LookupKind kind;
    };
    // Length is judged before the first character, so "<" alone is too short while "<>" already
    // counts as a number. That its brackets are empty is found later, by StrongsNumberOf.
    const Case cases[] = {
        {u"", LookupKind::TooShort},
        {u"<", LookupKind::TooShort},
        {u"a", LookupKind::TooShort},
        {u"<430>", LookupKind::StrongsNumber},
        {u"<>", LookupKind::StrongsNumber},
        {u"{Gen-3-16}", LookupKind::CrossReference},
        {u"{}", LookupKind::CrossReference},
        {u"grace", LookupKind::DictionaryWord},
        {u"Lord's", LookupKind::DictionaryWord},
        {u"x<430>", LookupKind::DictionaryWord},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KindOfLookupWord(QString::fromUtf16(c.word)), c.kind)
            << QString::fromUtf16(c.word).toStdString();
}

TEST(LookupWord, StrongsNumberIsTheTextInsideTheBrackets)
{
    struct Case {
        const char16_t* word;
        std::optional<QString> number;
    };
    // The number runs from position 1 to the first ">", so "<43>0>" gives 43 and the comma after
    // "<H430>" is dropped. It need not be made of digits.
    const Case cases[] = {
        {u"<430>", QStringLiteral("430")},
        {u"<1>", QStringLiteral("1")},
        {u"<430>>", QStringLiteral("430")},
        {u"<43>0>", QStringLiteral("43")},
        {u"<H430>,", QStringLiteral("H430")},
        {u"<>", std::nullopt},   // ">" at position 1
        {u">430", std::nullopt}, // ">" at position 0
        {u"<430", std::nullopt}, // no ">"
    };
    for (const Case& c : cases)
        EXPECT_EQ(StrongsNumberOf(QString::fromUtf16(c.word)), c.number)
            << QString::fromUtf16(c.word).toStdString();
}

TEST(LookupWord, LexiconChangesAfterMalachi)
{
    EXPECT_EQ(LexiconCode(1), u"Hebrew");
    EXPECT_EQ(LexiconCode(LastOldTestamentBook), u"Hebrew");
    EXPECT_EQ(LexiconCode(LastOldTestamentBook + 1), u"Greek");
    EXPECT_EQ(LexiconCode(BookCount), u"Greek");
}

TEST(LookupWord, CrossReferences)
{
    using Kind = CrossReferenceTarget::Kind;
    struct Case {
        const char16_t* word;
        Kind kind;
        Reference reference;
    };
    // A missing part makes a word malformed; a part that is there but names no verse puts it
    // outside the canon. The chapter 4294967297 is 2^32 + 1, which cut to 32 bits would be 1 and
    // would pass as Genesis 1:1.
    const Case cases[] = {
        {u"{Gen-3-16}", Kind::Verse, {1, 3, 16}},
        {u"{Rev-22-21}", Kind::Verse, {66, 22, 21}},
        {u"{1John-5-7}", Kind::Verse, {62, 5, 7}},
        {u"{Ps-119-176}", Kind::Verse, {19, 119, 176}},
        {u"{Gen- 3-+16}", Kind::Verse, {1, 3, 16}},   // atoi skips blanks, takes a sign
        {u"{Gen-3x-16-2}", Kind::Verse, {1, 3, 16}},  // and stops at the first non-digit
        {u"{Gen-3}", Kind::Malformed, {}},
        {u"{Gen-}", Kind::Malformed, {}},
        {u"{Gen-", Kind::Malformed, {}},
        {u"{Gen}", Kind::Malformed, {}},
        {u"{Xyz-1-1}", Kind::OutsideCanon, {}},
        {u"{gen-1-1}", Kind::OutsideCanon, {}},       // abbreviations match with case
        {u"{Gen-51-1}", Kind::OutsideCanon, {}},
        {u"{Gen-1-99}", Kind::OutsideCanon, {}},
        {u"{Gen-1-32}", Kind::OutsideCanon, {}},      // would be Genesis 2:1 by index
        {u"{Gen-0-1}", Kind::OutsideCanon, {}},
        {u"{Gen--1-1}", Kind::OutsideCanon, {}},      // chapter text is empty: 0
        {u"{Gen-x-y}", Kind::OutsideCanon, {}},
        {u"{Gen-1--1}", Kind::OutsideCanon, {}},
        {u"{Gen-4294967297-1}", Kind::OutsideCanon, {}},
        {u"{Gen-1-99999999999999999999}", Kind::OutsideCanon, {}},
        {u"{-1-1}", Kind::OutsideCanon, {}},
    };
    for (const Case& c : cases) {
        const CrossReferenceTarget target = ParseCrossReference(QString::fromUtf16(c.word));
        SCOPED_TRACE(QString::fromUtf16(c.word).toStdString());
        EXPECT_EQ(target.kind, c.kind);
        // The other kinds carry an empty reference in the table as a filler, so it is not
        // compared.
        if (c.kind == Kind::Verse) {
            EXPECT_EQ(target.reference, c.reference);
        }
    }
}

} // namespace
