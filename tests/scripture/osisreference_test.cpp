/*
 * Checks that references written as OSIS text, such as John.3.16, read back unchanged, and that
 * texts naming no verse give nothing.
 */
#include "core/scripture/osisreference.h"

#include <gtest/gtest.h>

TEST(OsisReference, EveryBookRoundTrips)
{
    for (qint32 book = 1; book <= BookCount; ++book) {
        const Reference last{book, CanonTable[size_t(book - 1)].chapterCount, 1};
        EXPECT_EQ(ReadOsisReference(OsisReference(last)), last)
            << OsisReference(last).toStdString();
    }
    EXPECT_EQ(OsisReference({43, 3, 16}), QStringLiteral("John.3.16"));
    EXPECT_EQ(OsisReference({9, 1, 1}), QStringLiteral("1Sam.1.1"));
}

TEST(OsisReference, TextsThatNameNoVerse)
{
    // Case matters here, so john.3.16 fails; John.3.37 fails because that chapter ends at verse
    // 36.
    for (const char* text : {"", "John", "John.3", "John.3.16.1", "john.3.16", "John.3.37",
                             "John.0.1", "Gen.51.1", "John.x.16", "Foo.1.1", "John 3:16"})
        EXPECT_EQ(ReadOsisReference(QString::fromUtf8(text)), std::nullopt) << text;
}
