/*
 * Checks the parser of typed references, first with a table of texts and expected results, then
 * with the names of every book in the canon table. A text needs a book and a chapter, and a
 * missing verse means verse 1. Anything outside the canon or left over after the reference gives
 * no result.
 */
#include "core/scripture/referenceparser.h"

#include <gtest/gtest.h>

namespace {

// An empty expected value means that the text must be refused.
struct Case {
    const char16_t* text;
    std::optional<Reference> expected;
};

// In 1sam3 the first digit belongs to the book and the last is the chapter, while 1 3 has no book
// at all. The numbers of twenty nines do not fit 64 bits; they must be refused, not wrapped round
// to a small chapter or verse.
const Case Cases[] = {
    // Abbreviations, any case, with or without the blank.
    {u"John 3", Reference{43, 3, 1}},
    {u"Ps 119", Reference{19, 119, 1}},
    {u"1Sam 3", Reference{9, 3, 1}},
    {u"1sam3", Reference{9, 3, 1}},
    {u"REV 22", Reference{66, 22, 1}},
    {u"3John 1", Reference{64, 1, 1}},
    // Full names, with Roman or Arabic numerals.
    {u"1 Samuel 3", Reference{9, 3, 1}},
    {u"I Samuel 3", Reference{9, 3, 1}},
    {u"ii kings 2", Reference{12, 2, 1}},
    {u"3 John 1", Reference{64, 1, 1}},
    {u"Psalms 23", Reference{19, 23, 1}},
    {u"Psalm 23", Reference{19, 23, 1}},
    {u"Revelation of John 22", Reference{66, 22, 1}},
    {u"Revelation 22", Reference{66, 22, 1}},
    {u"Song of Solomon 2", Reference{22, 2, 1}},
    {u"song of  solomon 2", Reference{22, 2, 1}},
    // A verse, and blanks around the whole.
    {u"John 3:16", Reference{43, 3, 16}},
    {u"  Ps 119:176  ", Reference{19, 119, 176}},
    {u"Gen 1:1", Reference{1, 1, 1}},
    // Outside the canon.
    {u"Gen 51", std::nullopt},
    {u"Gen 0", std::nullopt},
    {u"John 3:37", std::nullopt},
    {u"John 3:0", std::nullopt},
    {u"Ps 119:177", std::nullopt},
    {u"Ps 1190", std::nullopt},
    {u"Gen 99999999999999999999", std::nullopt},
    {u"John 3:99999999999999999999", std::nullopt},
    // Not a reference.
    {u"", std::nullopt},
    {u"John", std::nullopt},
    {u"3", std::nullopt},
    {u"1 3", std::nullopt},
    {u"Xyz 1", std::nullopt},
    {u"Jo 1", std::nullopt},
    {u"John 3:", std::nullopt},
    {u"John :16", std::nullopt},
    {u"John 3:16:1", std::nullopt},
    {u"John -3", std::nullopt},
    {u"IV Kings 1", std::nullopt},
};

TEST(ParseReference, TableOfTypedReferences)
{
    for (const Case& c : Cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(ParseReference(text), c.expected) << text.toStdString();
    }
}

TEST(ParseReference, EveryBookByAbbreviationAndFullNameNamesItself)
{
    for (qint32 book = 1; book <= BookCount; ++book) {
        const BookEntry& entry = CanonTable[book - 1];
        // The last chapter is the highest number a book accepts, so Gen 50, Genesis 50 and GENESIS
        // 50 must each give Genesis 50:1.
        const Reference last{book, entry.chapterCount, 1};
        const QString chapter = QString::number(entry.chapterCount);
        EXPECT_EQ(ParseReference(entry.abbreviation.toString() + u' ' + chapter), last)
            << entry.abbreviation.toString().toStdString();
        EXPECT_EQ(ParseReference(entry.fullName.toString() + u' ' + chapter), last)
            << entry.fullName.toString().toStdString();
        EXPECT_EQ(ParseReference(entry.fullName.toString().toUpper() + u' ' + chapter), last);
    }
}

} // namespace
