#include "core/scripture/canon.h"
#include "tools/import/swordlibrary.h"

#include <gtest/gtest.h>

namespace {

// The canon tables were typed in once; libsword's KJV versification is what
// every import maps to, so the two must agree book by book and chapter by
// chapter.
TEST(KjvVersification, AgreesWithTheCanonTables)
{
    const QList<SwordBook> books = SwordLibrary::KjvVersification();
    ASSERT_EQ(books.size(), BookCount);
    for (int book = 1; book <= BookCount; ++book) {
        const BookEntry& entry = CanonTable[book - 1];
        const SwordBook& sword = books[book - 1];
        SCOPED_TRACE(sword.longName.toStdString());
        EXPECT_EQ(sword.longName, entry.fullName);
        EXPECT_EQ(sword.osisName, entry.abbreviation);
        ASSERT_EQ(sword.verseCounts.size(), entry.chapterCount);
        qint32 verses = 0;
        for (qint32 chapter = 1; chapter <= entry.chapterCount; ++chapter) {
            EXPECT_EQ(sword.verseCounts[chapter - 1], ChapterVerseCount(book, chapter))
                << "chapter " << chapter;
            verses += sword.verseCounts[chapter - 1];
        }
        EXPECT_EQ(verses, entry.verseCount);
    }
}

} // namespace
