/*
 * Imports a bookmarks file into a study store and checks what becomes of each entry. Folders turn
 * into labels, titles and descriptions into notes, and entries that name no single verse are
 * counted as skipped. The other tests import the same file twice, to show that nothing is doubled,
 * and feed in broken documents, to show that a refusal leaves the store empty.
 */
#include "temporarystudy.h"

#include "core/study/bibletimebookmarks.h"

#include <gtest/gtest.h>

namespace {

using BibleTimeBookmarksTest = TemporaryStudy;

// As BibleTime writes it, with one bookmark of each kind it can hold.
const QByteArray BookmarksFile = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE DOC>
<SwordBookmarks syntaxVersion="1">
 <Bookmark modulename="KJV" key="Genesis 1:1" description="" moduledescription="King James Version" title="Genesis 1:1 (KJV)"/>
 <Folder caption="Gospel">
  <Folder caption=" Love ">
   <Bookmark modulename="KJV" key="John 3:16" description="God &amp; &lt;world&gt; &quot;q&quot; \ {b} שָׁלוֹם 🙏🏽" title="Johannes 3:16 (KJV)"/>
  </Folder>
  <Bookmark modulename="MHC" key="I John 4:8-10" description="line one&#10;line two" title="God is love"/>
  <Bookmark modulename="StrongsGreek" key="G0026" description="agape" title="G0026 (StrongsGreek)"/>
  <Bookmark modulename="Easton" key="JOHN 3" description="" title="JOHN 3 (Easton)"/>
 </Folder>
 <Folder caption="">
  <Bookmark modulename="KJVA" key="Tobit 1:1" description="" title=""/>
  <Bookmark modulename="KJV" key="Genesis 1:0" description="" title=""/>
  <Bookmark modulename="KJV" key="I John 4:8" description="" title=""/>
 </Folder>
</SwordBookmarks>
)xml";

// Reduces the bookmarks to verse and labels, in canon order, so that a test can compare them with
// a plain list.
QList<std::pair<quint32, QStringList>> BookmarksWithLabels(const StudyStore& store)
{
    QList<std::pair<quint32, QStringList>> bookmarks;
    for (const Bookmark& bookmark : store.Bookmarks(BookmarkOrder::Canon))
        bookmarks.append({bookmark.verseCode, bookmark.labels});
    return bookmarks;
}

TEST_F(BibleTimeBookmarksTest, FoldersBecomeLabelsDescriptionsNotesAndWhatIsNoVerseIsSkipped)
{
    StudyStore store(StudyPath());
    const BibleTimeImport counts =
        ImportBibleTimeBookmarks(store, BookmarksFile, QStringLiteral("bookmarks.xml"));
    // The file holds eight bookmarks. Four are skipped: the Strong's number, the dictionary entry
    // for a chapter without a verse, Tobit, and verse 0. The four imported give only three stored
    // bookmarks, because two of them fall on 1 John 4:8.
    EXPECT_EQ(counts.bookmarks, 4);
    EXPECT_EQ(counts.notes, 2);
    EXPECT_EQ(counts.skipped, 4);
    // Nested captions are trimmed and joined with a slash, so " Love " inside Gospel gives
    // Gospel/Love. A folder with an empty caption adds no label, which leaves 1 John 4:8 with
    // Gospel alone.
    const QList<std::pair<quint32, QStringList>> expected = {
        {Code(1, 1, 1), {}},
        {Code(43, 3, 16), {"Gospel/Love"}},
        {Code(62, 4, 8), {"Gospel"}},
    };
    EXPECT_EQ(BookmarksWithLabels(store), expected);
    EXPECT_EQ(store.NoteText(Code(43, 3, 16)),
              QStringLiteral("God & <world> \"q\" \\ {b} שָׁלוֹם 🙏🏽"));
    // The range 4:8-10 is filed under its first verse. Its title was worded by hand and becomes
    // the first line of the note, whereas titles such as "Johannes 3:16 (KJV)" are left out.
    EXPECT_EQ(store.NoteText(Code(62, 4, 8)), QStringLiteral("God is love\nline one\nline two"));
    EXPECT_EQ(store.NoteText(Code(1, 1, 1)), QString());
}

TEST_F(BibleTimeBookmarksTest, ASecondImportChangesNothingAndEachImportBacksUpFirst)
{
    StudyStore store(StudyPath());
    // A note already there is kept, and the imported text follows it after a blank line.
    store.SetNote(Code(43, 3, 16), QStringLiteral("mine"));
    ImportBibleTimeBookmarks(store, BookmarksFile, QStringLiteral("bookmarks.xml"));
    EXPECT_EQ(store.Backups().size(), 1);
    const QList<Bookmark> bookmarks = store.Bookmarks(BookmarkOrder::Canon);
    const QList<Note> notes = store.Notes();
    ImportBibleTimeBookmarks(store, BookmarksFile, QStringLiteral("bookmarks.xml"));
    EXPECT_EQ(store.Bookmarks(BookmarkOrder::Canon), bookmarks);
    EXPECT_EQ(store.Notes(), notes);
    // The imported text is recognised inside the longer note and not added again.
    EXPECT_EQ(store.NoteText(Code(43, 3, 16)),
              QStringLiteral("mine\n\nGod & <world> \"q\" \\ {b} שָׁלוֹם 🙏🏽"));
    // The second import makes its backup even though it changes nothing.
    EXPECT_EQ(store.Backups().size(), 2);
}

TEST_F(BibleTimeBookmarksTest, AFileThatIsNoBookmarksFileIsRefusedAndChangesNothing)
{
    // In the fourth case a good bookmark comes before the error, so a bookmark stored while
    // reading would have to be undone.
    const struct {
        const char* what;
        QByteArray document;
        const char* problem;
    } cases[] = {
        {"empty", "", "it is not XML"},
        {"not XML", "John 3:16", "it is not XML"},
        {"another root", "<bookmarks><Bookmark key=\"John 3:16\"/></bookmarks>",
         "it is no BibleTime bookmarks file"},
        {"broken after a good bookmark",
         "<SwordBookmarks><Bookmark key=\"John 3:16\"/><Folder caption=\"x\"></SwordBookmarks>",
         "it is not well-formed XML"},
        {"cut short", BookmarksFile.left(BookmarksFile.size() / 2), "it is not well-formed XML"},
    };
    for (const auto& c : cases) {
        StudyStore store(StudyPath());
        try {
            ImportBibleTimeBookmarks(store, c.document, QStringLiteral("b.xml"));
            // Reached only when the import did not throw.
            ADD_FAILURE() << c.what << ": imported";
        } catch (const StudyError& error) {
            EXPECT_TRUE(error.Message().startsWith(
                QStringLiteral("'b.xml' cannot be imported: %1").arg(QLatin1String(c.problem))))
                << c.what << ": " << error.Message().toStdString();
        }
        // All cases open the same study file, so anything left by one would show up in the next as
        // well.
        EXPECT_TRUE(store.Counts().Empty()) << c.what;
    }
}

} // namespace
