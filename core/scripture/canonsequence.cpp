/*
 * Walks the canon tables book by book, chapter by chapter, to list the verse codes, and keeps the
 * one list for later callers, who receive a reference to it.
 */
#include "core/scripture/canonsequence.h"

#include "core/scripture/canon.h"

namespace {

std::vector<quint32> BuildCanonVerseCodes()
{
    std::vector<quint32> codes;
    codes.reserve(TotalVerseCount);
    for (qint32 book = 1; book <= BookCount; ++book) {
        for (qint32 chapter = 1; chapter <= CanonTable[book - 1].chapterCount; ++chapter) {
            const qint32 verses = ChapterVerseCount(book, chapter);
            for (qint32 verse = 1; verse <= verses; ++verse)
                codes.push_back(EncodeVerseCode({book, chapter, verse}));
        }
    }
    return codes;
}

} // namespace

const std::vector<quint32>& CanonVerseCodes()
{
    // Initialised on the first call only, which the language guarantees even when several threads
    // arrive together.
    static const std::vector<quint32> codes = BuildCanonVerseCodes();
    return codes;
}
