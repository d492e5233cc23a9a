/*
 * Checks the store's own operations: adding, replacing, removing and listing bookmarks, notes,
 * highlights and labels. Each test works on a new file in its own folder and reads back through
 * the same store, or through a second one where it matters that the change reached the disk. Lists
 * are compared by position, so the order in which the store returns items is tested along with
 * their content.
 */
#include "temporarystudy.h"

#include <gtest/gtest.h>

namespace {

using StudyStoreTest = TemporaryStudy;

// Texts that break a store that composes SQL or markup, or cuts text.
QStringList AwkwardTexts()
{
    // The quotes and the "');" would end an SQL string that was pasted together, and "%" and "_"
    // are wildcards of LIKE. The second text mixes combining points with two right-to-left
    // scripts. The third has both kinds of line ending, which must not be made alike. The last is
    // 1048576 characters long.
    return {QStringLiteral("Faith & works < love > \"quoted\" 'single' \\back\\slash {braces} %_"),
            QStringLiteral("בְּרֵאשִׁית בָּרָא — في البدء"),
            QStringLiteral("Line one\nline two\r\n\ttabbed 🙏🏽 🕊️"),
            QStringLiteral("'); DROP TABLE Note; --"), QString(1 << 20, u'x')};
}

TEST_F(StudyStoreTest, EveryKindOfItemSurvivesClosingTheFile)
{
    const QStringList texts = AwkwardTexts();
    {
        StudyStore store(StudyPath());
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const quint32 code = Code(19, 119, qint32(i + 1));
            // Labels and translation names get the same awkward texts as the notes, only
            // shortened, since they are stored as text too.
            store.AddBookmark(code, {texts.at(i).left(200)});
            store.SetNote(code, texts.at(i));
            // Colours are numbered from 1, so index 0 gives colour 1, and the remainder starts
            // again from 1 after the last one.
            store.SetVerseHighlight(code, HighlightColour(i % HighlightColourCount + 1));
            store.SetWordHighlight({code, texts.at(i).left(20), 2, 4, HighlightColour::Pink, {}});
        }
    }
    // Opened after the first store is closed, so what it returns can only come from the file.
    const StudyStore reopened(StudyPath());
    const QList<Note> notes = reopened.Notes();
    const QList<Bookmark> bookmarks = reopened.Bookmarks(BookmarkOrder::Canon);
    const QList<VerseHighlight> highlights = reopened.VerseHighlights();
    const QList<WordHighlight> words = reopened.WordHighlights();
    // The sizes are asserted first because the loop below reads by index, and at() with an index
    // past the end aborts the whole run.
    ASSERT_EQ(notes.size(), texts.size());
    ASSERT_EQ(bookmarks.size(), texts.size());
    ASSERT_EQ(highlights.size(), texts.size());
    ASSERT_EQ(words.size(), texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // The verses were added in rising order and the lists come back in canon order, so index i
        // is verse i + 1 in each of the four.
        const quint32 code = Code(19, 119, qint32(i + 1));
        EXPECT_EQ(notes.at(i).verseCode, code);
        EXPECT_EQ(notes.at(i).text, texts.at(i)) << i;
        EXPECT_EQ(bookmarks.at(i).labels, QStringList{texts.at(i).left(200)}) << i;
        EXPECT_EQ(highlights.at(i).colour, HighlightColour(i % HighlightColourCount + 1));
        EXPECT_EQ(words.at(i).translation, texts.at(i).left(20));
        EXPECT_EQ(words.at(i).firstWord, 2);
        EXPECT_EQ(words.at(i).lastWord, 4);
    }
}

TEST_F(StudyStoreTest, AChangeThatFailsHalfWayLeavesNothingOfIt)
{
    StudyStore store(StudyPath());
    store.SetNote(Code(1, 1, 1), QStringLiteral("earlier"));
    const auto failing = [&] {
        store.AsOneChange([&] {
            store.AddBookmark(Code(1, 1, 1));
            store.SetNote(Code(1, 1, 1), QStringLiteral("later"));
            // Both changes before this have succeeded when the error is thrown, so they have to be
            // undone. AsOneChange must also let the error through to the caller.
            throw StudyError(store.Path(), QStringLiteral("the disk is full"));
        });
    };
    EXPECT_THROW(failing(), StudyError);
    EXPECT_FALSE(store.IsBookmarked(Code(1, 1, 1)));
    EXPECT_EQ(store.NoteText(Code(1, 1, 1)), QStringLiteral("earlier"));
    // The store must be usable after a failed change. The second store sees only what was
    // committed, so a transaction left open by the failure would show here.
    store.AddBookmark(Code(1, 1, 1));
    EXPECT_TRUE(StudyStore(StudyPath()).IsBookmarked(Code(1, 1, 1)));
}

// Setting a note replaces the earlier one on the verse, and setting a null text removes it instead
// of leaving an empty note in the list.
TEST_F(StudyStoreTest, EmptyTextDeletesTheNote)
{
    StudyStore store(StudyPath());
    store.SetNote(Code(1, 1, 1), QStringLiteral("first"));
    store.SetNote(Code(1, 1, 1), QStringLiteral("second"));
    EXPECT_EQ(store.NoteText(Code(1, 1, 1)), QStringLiteral("second"));
    store.SetNote(Code(1, 1, 1), QString());
    EXPECT_TRUE(store.Notes().isEmpty());
}

TEST_F(StudyStoreTest, LabelsAreRenamedJoinedAndDeletedWithoutLosingBookmarks)
{
    StudyStore store(StudyPath());
    store.AddBookmark(Code(43, 3, 16), {QStringLiteral("grace"), QStringLiteral("gospel")});
    store.AddBookmark(Code(1, 1, 1), {QStringLiteral("creation")});
    // John 3:16 is already bookmarked, so this adds a third label to that bookmark and makes no
    // second one.
    store.AddBookmark(Code(43, 3, 16), {QStringLiteral("love")});
    // "love" exists already, so the two labels become one. The bookmark carried both and must now
    // count once: "love" has 1 bookmark, not 2.
    store.RenameLabel(QStringLiteral("grace"), QStringLiteral("love"));
    // No label has this new name yet, so this is a plain renaming.
    store.RenameLabel(QStringLiteral("creation"), QStringLiteral("beginnings"));
    const QList<LabelCount> labels = store.Labels();
    // Of the four labels three are left, listed by name: "beginnings", "gospel", "love".
    ASSERT_EQ(labels.size(), 3);
    EXPECT_EQ(labels.at(0).name, QStringLiteral("beginnings"));
    EXPECT_EQ(labels.at(1).name, QStringLiteral("gospel"));
    EXPECT_EQ(labels.at(2).name, QStringLiteral("love"));
    EXPECT_EQ(labels.at(2).bookmarks, 1);
    store.DeleteLabel(QStringLiteral("love"));
    // Takes the label off the bookmark but deletes neither. The bookmark stays without labels, and
    // "beginnings" stays in the list with a count of 0.
    store.RemoveBookmarkLabel(Code(1, 1, 1), QStringLiteral("beginnings"));
    const QList<Bookmark> bookmarks = store.Bookmarks(BookmarkOrder::Canon);
    ASSERT_EQ(bookmarks.size(), 2);
    EXPECT_TRUE(bookmarks.at(0).labels.isEmpty());
    EXPECT_EQ(bookmarks.at(1).labels, QStringList{QStringLiteral("gospel")});
    EXPECT_EQ(store.Labels().at(0).bookmarks, 0);
}

TEST_F(StudyStoreTest, BookmarksListInCanonOrderOrNewestFirstAndByLabel)
{
    StudyStore store(StudyPath());
    // Made in the order Revelation, Genesis, Psalms, John, which is neither canon order nor its
    // reverse, so the two orders cannot be mistaken for each other.
    const QList<quint32> made = {Code(66, 22, 21), Code(1, 1, 1), Code(19, 23, 1), Code(43, 1, 1)};
    // Codes above that of Matthew 1:1 get the label, which here means Revelation and John.
    for (const quint32 code : made)
        store.AddBookmark(code, code > Code(40, 1, 1) ? QStringList{QStringLiteral("NT")}
                                                      : QStringList{});
    const auto codes = [](const QList<Bookmark>& bookmarks) {
        QList<quint32> result;
        for (const Bookmark& bookmark : bookmarks)
            result.append(bookmark.verseCode);
        return result;
    };
    EXPECT_EQ(codes(store.Bookmarks(BookmarkOrder::Canon)),
              (QList<quint32>{made[1], made[2], made[3], made[0]}));
    // The bookmarks are made in quick succession, so the order must hold even if their times are
    // equal.
    EXPECT_EQ(codes(store.Bookmarks(BookmarkOrder::NewestFirst)),
              (QList<quint32>{made[3], made[2], made[1], made[0]}));
    EXPECT_EQ(codes(store.Bookmarks(BookmarkOrder::Canon, QStringLiteral("NT"))),
              (QList<quint32>{made[3], made[0]}));
    store.RemoveBookmark(made[3]);
    EXPECT_FALSE(store.IsBookmarked(made[3]));
    // Two bookmarks had the label, and removing John's must lower its count to 1.
    EXPECT_EQ(store.Labels().at(0).bookmarks, 1);
}

TEST_F(StudyStoreTest, MarksOfAChapterAreItsOwnAndWordsOnlyOfTheTranslationShown)
{
    StudyStore store(StudyPath());
    // The last verse of Psalm 118 and the first of Psalm 120 lie just outside the chapter, and
    // 119:1 and 119:176 are its own first and last. A range of codes that is off by one at either
    // end would take in or lose one of them.
    for (const quint32 code :
         {Code(19, 118, 29), Code(19, 119, 1), Code(19, 119, 176), Code(19, 120, 1)}) {
        store.AddBookmark(code);
        store.SetNote(code, QStringLiteral("n"));
        store.SetVerseHighlight(code, HighlightColour::Blue);
    }
    // Word numbers depend on the wording of a translation, so the marks are asked for with a
    // translation and the highlight in "WEB" must not appear.
    store.SetWordHighlight(
        {Code(19, 119, 105), QStringLiteral("KJV"), 1, 3, HighlightColour::Green, {}});
    store.SetWordHighlight(
        {Code(19, 119, 105), QStringLiteral("WEB"), 2, 2, HighlightColour::Green, {}});
    const StudyMarks marks = store.MarksOfChapter(19, 119, QStringLiteral("KJV"));
    const QList<quint32> inChapter = {Code(19, 119, 1), Code(19, 119, 176)};
    EXPECT_EQ(marks.bookmarked, inChapter);
    EXPECT_EQ(marks.noted, inChapter);
    ASSERT_EQ(marks.verseHighlights.size(), 2);
    EXPECT_EQ(marks.verseHighlights.at(1).verseCode, Code(19, 119, 176));
    ASSERT_EQ(marks.wordHighlights.size(), 1);
    EXPECT_EQ(marks.wordHighlights.at(0).translation, QStringLiteral("KJV"));
    // A highlight as returned by the store is enough to name the one to remove.
    store.RemoveWordHighlight(marks.wordHighlights.at(0));
    store.RemoveVerseHighlight(Code(19, 119, 1));
    const StudyMarks after = store.MarksOfChapter(19, 119, QStringLiteral("KJV"));
    EXPECT_TRUE(after.wordHighlights.isEmpty());
    EXPECT_EQ(after.verseHighlights.size(), 1);
}

} // namespace
