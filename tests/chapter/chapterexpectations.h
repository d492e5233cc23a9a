#pragma once

#include "core/chapter/biblemodulereader.h"
#include "core/scripture/canon.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

// Reads a chapter and checks what every one holds, whatever its module: the
// chapter's verses in verse order, each beginning a paragraph of its own,
// and the empty paragraph behind the last.
inline ChapterText BuildCheckedChapter(BibleModuleReader& reader, const QString& header,
                                       qint32 book, qint32 chapter)
{
    SCOPED_TRACE(ReferenceLabel({book, chapter, 1}).toStdString());
    ChapterText text = reader.ReadChapter(header, book, chapter);
    const qint32 verses = ChapterVerseCount(book, chapter);
    EXPECT_EQ(text.Verses().size(), verses);
    for (qint32 verse = 1; verse <= verses && verse <= text.Verses().size(); ++verse) {
        const ChapterVerse& read = text.Verses().at(verse - 1);
        EXPECT_EQ(read.code, EncodeVerseCode({book, chapter, verse}));
        EXPECT_TRUE(read.start == 0 || text.Text().at(read.start - 1) == u'\n') << verse;
    }
    EXPECT_TRUE(text.Text().endsWith(u'\n') || verses == 0);
    EXPECT_TRUE(text.Document().paragraphs.last().runs.isEmpty());
    return text;
}
