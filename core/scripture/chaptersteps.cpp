/*
 * Steps through the canon by chapter or verse. The verse steps stay inside a chapter where they
 * can and otherwise hand over to the chapter steps, which cross from book to book.
 */
#include "core/scripture/chaptersteps.h"

namespace {

// A count of 0 for an unknown book makes the comparisons in both chapter steps fail.
qint32 ChapterCountOf(qint32 book)
{
    return book >= 1 && book <= BookCount ? CanonTable[book - 1].chapterCount : 0;
}

} // namespace

std::optional<Reference> NextChapter(Reference from)
{
    const qint32 chapters = ChapterCountOf(from.book);
    if (from.chapter >= 1 && from.chapter < chapters)
        return Reference{from.book, from.chapter + 1, 1};
    if (chapters > 0 && from.chapter == chapters && from.book < BookCount)
        return Reference{from.book + 1, 1, 1};
    return std::nullopt;
}

std::optional<Reference> PreviousChapter(Reference from)
{
    const qint32 chapters = ChapterCountOf(from.book);
    if (from.chapter > 1 && from.chapter <= chapters)
        return Reference{from.book, from.chapter - 1, 1};
    // The count is tested because a book past the last would otherwise pass with chapter 1.
    if (from.chapter == 1 && from.book > 1 && chapters > 0)
        return Reference{from.book - 1, CanonTable[from.book - 2].chapterCount, 1};
    return std::nullopt;
}

std::optional<Reference> NextVerse(Reference from)
{
    if (!IsCanonVerse(from))
        return std::nullopt;
    if (from.verse < ChapterVerseCount(from.book, from.chapter))
        return Reference{from.book, from.chapter, from.verse + 1};
    return NextChapter(from);
}

std::optional<Reference> PreviousVerse(Reference from)
{
    if (!IsCanonVerse(from))
        return std::nullopt;
    if (from.verse > 1)
        return Reference{from.book, from.chapter, from.verse - 1};
    // PreviousChapter gives verse 1, so the verse is moved to the chapter's end: Exodus 1:1 leads
    // to Genesis 50:1, then 50:26.
    std::optional<Reference> previous = PreviousChapter(from);
    if (previous)
        previous->verse = ChapterVerseCount(previous->book, previous->chapter);
    return previous;
}
