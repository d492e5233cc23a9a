/*
 * Checks the wording of verse spans, chapter spans and page headers, and which chapters lie
 * between two references. The span cases are tables of input and expected text, and a failure
 * prints the expected text. Code() packs book, chapter and verse into the number a VerseSpan
 * holds.
 */
#include "core/chapter/passagereference.h"
#include "core/chapter/printedchapters.h"

#include <gtest/gtest.h>

namespace {

quint32 Code(qint32 book, qint32 chapter, qint32 verse)
{
    return EncodeVerseCode({book, chapter, verse});
}

TEST(PassageReference, NamesOnlyWhatChangesBetweenTheEnds)
{
    const struct {
        VerseSpan span;
        const char* expected;
    } cases[] = {
        {{Code(43, 3, 16), Code(43, 3, 16)}, "John 3:16"},
        {{Code(43, 3, 16), Code(43, 3, 18)}, "John 3:16–18"},
        {{Code(43, 3, 36), Code(43, 4, 2)}, "John 3:36–4:2"},
        {{Code(39, 4, 6), Code(40, 1, 1)}, "Malachi 4:6–Matthew 1:1"},
        {{Code(9, 1, 1), Code(9, 1, 1)}, "1 Samuel 1:1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PassageReference(c.span), QString::fromUtf8(c.expected)) << c.expected;
}

TEST(ChapterSpanName, NamesTheRangeAndThePageHeaderCountsPages)
{
    const struct {
        ChapterSpan span;
        const char* expected;
    } cases[] = {
        {{{1, 1, 1}, {1, 1, 1}}, "Genesis 1"},
        {{{1, 1, 1}, {1, 3, 1}}, "Genesis 1–3"},
        {{{1, 50, 1}, {2, 2, 1}}, "Genesis 50–Exodus 2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChapterSpanName(c.span), QString::fromUtf8(c.expected)) << c.expected;
    EXPECT_EQ(PageHeader(QString::fromUtf8("Genesis 1–3 (KJV)"), 2, 9),
              QString::fromUtf8("Genesis 1–3 (KJV)   page 2 of 9"));
}

TEST(ChaptersBetween, RunsInCanonicalOrderAcrossBooks)
{
    // The verse of the start, 7, plays no part: chapters come back with verse 1, and Genesis 50 is
    // followed by Exodus 1.
    EXPECT_EQ(ChaptersBetween({1, 49, 7}, {2, 2, 1}),
              (QList<Reference>{{1, 49, 1}, {1, 50, 1}, {2, 1, 1}, {2, 2, 1}}));
    EXPECT_EQ(ChaptersBetween({66, 22, 1}, {66, 22, 1}), (QList<Reference>{{66, 22, 1}}));
    EXPECT_TRUE(ChaptersBetween({2, 1, 1}, {1, 50, 1}).isEmpty());
    // Genesis ends at chapter 50, so a start at 51 gives an empty list and does not slide on to
    // Exodus 1.
    EXPECT_TRUE(ChaptersBetween({1, 51, 1}, {2, 1, 1}).isEmpty());
}

} // namespace
