/*
 * Checks that a session shows the study marks of its current chapter as the file holds them at
 * that moment. One store feeds the session through a mark source, a second store on the same path
 * makes the changes, and the chapter is asked for once before and once after some marks are
 * removed.
 */
#include "core/session/studymarksource.h"

#include "core/study/studystore.h"
#include "../study/temporarystudy.h"

namespace {

class StudyMarkSourceTest : public TemporaryStudy {};

// The marks come from the file at every call: a change made through
// another store on the same file, as another reader makes it, shows the
// next time the chapter is shown.
TEST_F(StudyMarkSourceTest, ReadsTheChaptersMarksFromTheFileEachTime)
{
    StudyStore store(StudyPath());
    // The session's place picks the chapter, book 19 chapter 23; MarksOfChapter is told only the
    // translation.
    ReadingSession session(SavedReading{{19, 23, 1}, {}, NormalZoom});
    session.AddMarkSource(StudyMarkSource(store));
    StudyStore other(StudyPath());
    // The first and last codes lie in the chapters on either side and must be left out.
    for (const quint32 code :
         {Code(19, 22, 31), Code(19, 23, 1), Code(19, 23, 6), Code(19, 24, 1)})
        other.AddBookmark(code);
    other.SetNote(Code(19, 23, 4), QStringLiteral("the valley"));
    other.SetVerseHighlight(Code(19, 23, 2), HighlightColour::Blue);
    const QString kjv = QStringLiteral("KJV");
    const QString web = QStringLiteral("WEB");
    other.SetWordHighlight({Code(19, 23, 3), kjv, 2, 4, HighlightColour::Pink, {}});
    other.SetWordHighlight({Code(19, 23, 5), web, 1, 1, HighlightColour::Green, {}});

    const ChapterMarks marks = session.MarksOfChapter(kjv);
    EXPECT_EQ(marks.bookmarked, (QList<quint32>{Code(19, 23, 1), Code(19, 23, 6)}));
    EXPECT_EQ(marks.noted, QList<quint32>{Code(19, 23, 4)});
    // The WEB word highlight on verse 5 is missing here, since word highlights belong to one
    // translation, while the one on the whole verse names none. Fatal, because the lines below
    // index the list.
    ASSERT_EQ(marks.highlights.size(), 2);
    EXPECT_EQ(marks.highlights[0].verseCode, Code(19, 23, 2));
    EXPECT_EQ(marks.highlights[0].colour, 3);
    EXPECT_TRUE(marks.highlights[0].WholeVerse());
    EXPECT_EQ(marks.highlights[1].verseCode, Code(19, 23, 3));
    EXPECT_EQ(marks.highlights[1].colour, 4);
    EXPECT_EQ(marks.highlights[1].firstWord, 2);
    EXPECT_EQ(marks.highlights[1].lastWord, 4);

    other.RemoveBookmark(Code(19, 23, 1));
    other.RemoveVerseHighlight(Code(19, 23, 2));
    const ChapterMarks later = session.MarksOfChapter(web);
    EXPECT_EQ(later.bookmarked, QList<quint32>{Code(19, 23, 6)});
    // With the whole verse highlight gone, only WEB's own is left; the KJV one on verse 3 must not
    // show.
    ASSERT_EQ(later.highlights.size(), 1);
    EXPECT_EQ(later.highlights[0].verseCode, Code(19, 23, 5));
}

} // namespace
