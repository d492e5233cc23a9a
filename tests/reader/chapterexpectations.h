#pragma once

#include "reader/biblemodulereader.h"
#include "scripture/canon.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

// Builds a chapter document and checks what every one holds, whatever its
// module: the header as its exact prefix, one "\par " per verse, "\par }" at
// the end, and the codes of the chapter's verses in verse order.
inline QString BuildCheckedChapter(BibleModuleReader& reader, const QString& header, qint32 book,
                                   qint32 chapter)
{
    SCOPED_TRACE(ReferenceLabel({book, chapter, 1}).toStdString());
    QString document;
    QList<quint32> codes;
    reader.BuildChapterDocument(header, book, chapter, document, codes);
    const qint32 verses = ChapterVerseCount(book, chapter);
    EXPECT_EQ(codes.size(), verses);
    for (qint32 verse = 1; verse <= verses && verse <= codes.size(); ++verse)
        EXPECT_EQ(codes.at(verse - 1), EncodeVerseCode({book, chapter, verse}));
    EXPECT_TRUE(document.startsWith(header));
    EXPECT_TRUE(document.endsWith(QStringLiteral("\\par }")));
    EXPECT_EQ(document.count(QStringLiteral("\\par ")), verses);
    return document;
}
