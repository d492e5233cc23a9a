/*
 * Checks two book list positions against the canon, then encodes the first and last verse they
 * enclose as inclusive limits.
 */
#include "core/search/bookrange.h"

#include "core/scripture/canon.h"

#include <algorithm>
#include <stdexcept>

namespace {

void CheckBookIndex(int index)
{
    if (index < 0 || index >= BookCount)
        throw std::out_of_range("the book lists must each show one of the 66 books");
}

} // namespace

VerseCodeBounds BookRangeBounds(int fromIndex, int toIndex)
{
    CheckBookIndex(fromIndex);
    CheckBookIndex(toIndex);
    // List positions count from 0 and books from 1: positions 4 and 1 give books 2 to 5.
    const qint32 firstBook = std::min(fromIndex, toIndex) + 1;
    const qint32 lastBook = std::max(fromIndex, toIndex) + 1;
    const qint32 lastChapter = CanonTable[lastBook - 1].chapterCount;
    return {EncodeVerseCode({firstBook, 1, 1}),
            EncodeVerseCode({lastBook, lastChapter, ChapterVerseCount(lastBook, lastChapter)})};
}
