/*
 * Drives the bookmark commands of a whole reader window and checks the places where a bookmark
 * shows: the format of the verse label on the page, the list in the navigation tree and the study
 * file on disk. Modules and study files are written into temporary folders before the window opens
 * on the config path. LabelMarked reads the page, a StudyStore on the same path reads the file,
 * and window.errors.shown holds the messages raised so far. Where the file is read after the
 * window wrote to it, the window's block ends first.
 */
#include "listedentries.h"
#include "studywindow.h"

#include "core/session/navigationlists.h"
#include "core/study/studystore.h"

#include <QFile>
#include <QScrollBar>
#include <QTreeWidget>
#include <QtTest>

namespace {

constexpr Reference Genesis1Verse3{1, 1, 3};

// Whether the label of the verse on the page carries the bookmark's mark.
bool LabelMarked(const BiblePage& page, const Reference& verse)
{
    // The label is searched for in the shown text, so a verse that is not on the page also gives
    // false: false means either unmarked or not shown.
    const qint32 label = FindInText(*page.TextView(), ReferenceLabel(verse));
    if (label < 0)
        return false;
    const QTextCharFormat format = FormatAt(*page.TextView(), label);
    // Both formats are needed; bold or underline alone does not count as the mark.
    return format.fontWeight() == QFont::Bold && format.fontUnderline();
}

} // namespace

// The bookmark commands on the whole window, with a study file of each
// test's own.
class BookmarksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Two windows work in turn on one config folder, so the mark the second shows at its start can
    // come only from the file the first one left. Its own toggle then takes the bookmark away, and
    // the file is read once more.
    void ctrlBTogglesTheActiveVerseAndTheFileKeepsIt()
    {
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"));
        // Declared outside the blocks, so that the folder outlives both windows; QTemporaryDir
        // deletes it when it goes out of scope.
        QTemporaryDir config;
        {
            ReaderWindow window(config.path());
            window.Session().ShowChapter(Genesis1Verse3);
            QVERIFY(!LabelMarked(*window.Page(), Genesis1Verse3));
            QVERIFY(PressCtrl(window, Qt::Key_B));
            QVERIFY(LabelMarked(*window.Page(), Genesis1Verse3));
            // The neighbouring verse stays plain, which shows that the mark belongs to one label
            // and not to the chapter.
            QVERIFY(!LabelMarked(*window.Page(), {1, 1, 4}));
            QVERIFY(window.errors.shown.isEmpty());
        }
        // The window is gone by now, so this reads what reached the file. The store is asked by
        // verse code: Genesis 1:3 is 1001003.
        QCOMPARE(StudyStore(StudyFileIn(config)).IsBookmarked(EncodeVerseCode(Genesis1Verse3)),
                 true);
        {
            ReaderWindow again(config.path());
            again.Session().ShowChapter(Genesis1Verse3);
            QVERIFY(LabelMarked(*again.Page(), Genesis1Verse3));
            QVERIFY(PressCtrl(again, Qt::Key_B));
            QVERIFY(!LabelMarked(*again.Page(), Genesis1Verse3));
        }
        QCOMPARE(StudyStore(StudyFileIn(config)).IsBookmarked(EncodeVerseCode(Genesis1Verse3)),
                 false);
    }

    // A bookmark or a highlight shows where the reader is reading: the text
    // is not scrolled back to the active verse.
    void aToggleLeavesTheTextScrolledAsItWas()
    {
        StartedReader window;
        // Psalm 119, with its 176 verses, is long enough to need scrolling. The check of maximum()
        // below guards this: with a range of 0 the test would prove nothing.
        window.Session().ShowChapter({19, 119, 1});
        QVERIFY(ShowActive(window));
        QScrollBar& scroll = *window.Page()->TextView()->verticalScrollBar();
        QVERIFY(scroll.maximum() > 0);
        scroll.setValue(scroll.maximum() / 2);
        const int reading = scroll.value();
        // The same command twice: the first run sets the bookmark and the second takes it away,
        // and neither may move the text.
        for (const char* command : {"Toggle &Bookmark", "Toggle &Bookmark"}) {
            window.MenuAction(QString::fromUtf8(command))->trigger();
            QCOMPARE(scroll.value(), reading);
        }
        QVERIFY(window.errors.shown.isEmpty());
    }

    // A bookmark belongs to the verse and not to the translation: it is set with the KJV in front
    // and looked for on both pages.
    void theMarkShowsInEveryTranslation()
    {
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"));
        modules.WriteBible(QStringLiteral("WEB"));
        QTemporaryDir config;
        ReaderWindow window(config.path());
        window.Session().ShowChapter(Genesis1Verse3);
        window.MenuAction(QStringLiteral("Toggle &Bookmark"))->trigger();
        // Marked when another verse is the active one, too.
        window.Session().ShowChapter({1, 1, 2});
        const QString kjvText = window.ShownText(0);
        window.Translations()->setCurrentIndex(1);
        QVERIFY(LabelMarked(*window.Page(0), Genesis1Verse3));
        QVERIFY(LabelMarked(*window.Page(1), Genesis1Verse3));
        // A mark of formats alone: the text is the module's.
        QVERIFY(!kjvText.contains(QStringLiteral("•")));
        // The picture is for a person to look at. Neither result is checked, so a folder that
        // cannot be written does not fail the test.
        QDir().mkpath(QStringLiteral("/tmp/shots"));
        window.Frame().grab().save(QStringLiteral("/tmp/shots/bookmarked-chapter.png"));
    }

    // The bookmarks are set at 1:5 first and at 1:2 second, so a list in the order of adding would
    // fail here.
    void theBookmarksListListsInCanonOrderAndChooses()
    {
        StartedReader window;
        window.Session().ShowChapter({1, 1, 5});
        window.MenuAction(QStringLiteral("Toggle &Bookmark"))->trigger();
        window.Session().ShowChapter({1, 1, 2});
        window.MenuAction(QStringLiteral("Toggle &Bookmark"))->trigger();
        window.MenuAction(QStringLiteral("&Bookmarks"))->trigger();
        QVERIFY(Shows<BookmarksList>(window.Session()));
        QCOMPARE(window.Frame().windowTitle(), QStringLiteral("Versora [2 Bookmarks]"));
        QTreeWidget& tree = *window.Navigation()->Tree();
        QCOMPARE(tree.topLevelItemCount(), 2);
        QVERIFY(tree.topLevelItem(0)->text(0).startsWith(QStringLiteral("Gen 1:2  ")));
        QVERIFY(tree.topLevelItem(1)->text(0).startsWith(QStringLiteral("Gen 1:5  ")));
        // Making an entry the current one is enough to take the reader to its verse; no click is
        // needed.
        tree.setCurrentItem(tree.topLevelItem(1));
        QCOMPARE(window.Session().CurrentReference(), (Reference{1, 1, 5}));
        // A toggle lists the shown list anew, and leaves the reader where
        // they are.
        window.MenuAction(QStringLiteral("Toggle &Bookmark"))->trigger();
        // The active verse 1:5 was bookmarked, so the toggle removed it and 1:2 alone is left. The
        // reader stays at 1:5 although that verse has no entry any more.
        QCOMPARE(tree.topLevelItemCount(), 1);
        QCOMPARE(window.Frame().windowTitle(), QStringLiteral("Versora [1 Bookmarks]"));
        QCOMPARE(window.Session().CurrentReference(), (Reference{1, 1, 5}));
        // Toggling 1:2 removes the last entry, and the bookmark on 1:7 then fills the empty list
        // again. The reader must not be moved by this, and the entry of the active verse has to
        // become the current one.
        window.Session().ShowChapter({1, 1, 2});
        window.MenuAction(QStringLiteral("Toggle &Bookmark"))->trigger();
        window.Session().ShowChapter({1, 1, 7});
        window.MenuAction(QStringLiteral("Toggle &Bookmark"))->trigger();
        QCOMPARE(window.Session().CurrentReference(), (Reference{1, 1, 7}));
        QVERIFY(tree.currentItem()->text(0).startsWith(QStringLiteral("Gen 1:7  ")));
    }

    // The words a reader knows the verse by, in the translation being read;
    // a verse the translation lacks keeps its reference alone.
    void eachBookmarkShowsTheStartOfItsVerseInTheTranslationInFront()
    {
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"),
                           {{1001001, "In the beginning God created the heaven and the earth."},
                            {43003016, "For God so loved"}});
        // A hundred rows do not reach John, so this translation has no text for John 3:16.
        modules.WriteShortBible(QStringLiteral("WEB"), 100,
                                {{1001001, "In the beginning, God created the heavens"}});
        QTemporaryDir config;
        ReaderWindow window(config.path());
        for (const Reference& verse : {Reference{1, 1, 1}, Reference{43, 3, 16}}) {
            window.Session().ShowChapter(verse);
            window.MenuAction(QStringLiteral("Toggle &Bookmark"))->trigger();
        }
        window.MenuAction(QStringLiteral("&Bookmarks"))->trigger();
        // The start is cut after a whole word and given an ellipsis. "In the beginning God created
        // the" is 32 characters and is kept; in the WEB the comma makes the same words 33, so the
        // cut falls before "the". "For God so loved" is short enough to stay whole, without an
        // ellipsis.
        QCOMPARE(Listed(window), (QStringList{QStringLiteral("Gen 1:1  In the beginning God created the…"),
                                              QStringLiteral("John 3:16  For God so loved")}));
        // Changing the translation lists the shown bookmarks anew, and the check at the end makes
        // sure that this does not move the reader either.
        window.Translations()->setCurrentIndex(1);
        QCOMPARE(Listed(window), (QStringList{QStringLiteral("Gen 1:1  In the beginning, God created…"),
                                              QStringLiteral("John 3:16")}));
        QCOMPARE(window.Session().CurrentReference(), (Reference{43, 3, 16}));
    }

    // The file is there, but its bytes are no study store. The window names the path once at its
    // start, and the toggle afterwards works without a second message.
    void aDamagedStudyFileIsSaidOnceAndTheBibleReads()
    {
        const ReaderFiles files({});
        const QTemporaryDir& config = files.config;
        // Opening a QFile for writing creates the file but not its folder, so the folder has to be
        // made first.
        MakeStudyFolder(config);
        QFile damaged(StudyFileIn(config));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(8192, 'x'));
        // Closing writes out the buffer, so the window finds all the bytes on disk.
        damaged.close();
        ReaderWindow window(config.path());
        QCOMPARE(window.errors.shown.size(), 1);
        QVERIFY2(window.errors.shown.first().contains(StudyFileIn(config)),
                 qPrintable(window.errors.shown.first()));
        window.Session().ShowChapter(Genesis1Verse3);
        QVERIFY(window.ShownText().contains(ReferenceLabel(Genesis1Verse3)));
        // A new file took the damaged one's place.
        window.MenuAction(QStringLiteral("Toggle &Bookmark"))->trigger();
        QCOMPARE(window.errors.shown.size(), 1);
        QVERIFY(LabelMarked(*window.Page(), Genesis1Verse3));
    }

    // No study file can be made under a plain file. The start gives the first message and the
    // toggle the second, and the verse stays unmarked because nothing was stored.
    void aStudyFileThatCannotOpenMakesTheToggleSayWhy()
    {
        const ReaderFiles files({});
        const QTemporaryDir& config = files.config;
        // A file where the study's folder should be.
        QFile blocker(config.filePath(QStringLiteral("data")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ReaderWindow window(config.path());
        QCOMPARE(window.errors.shown.size(), 1);
        window.Session().ShowChapter(Genesis1Verse3);
        QVERIFY(window.ShownText().contains(ReferenceLabel(Genesis1Verse3)));
        window.MenuAction(QStringLiteral("Toggle &Bookmark"))->trigger();
        QCOMPARE(window.errors.shown.size(), 2);
        QVERIFY2(window.errors.shown.last().contains(QStringLiteral("Bookmarks cannot be changed")),
                 qPrintable(window.errors.shown.last()));
        QVERIFY(!LabelMarked(*window.Page(), Genesis1Verse3));
    }

    // Reading and changing differ here: the list and the mark on the page still come from the
    // newer file, while the toggle is refused and leaves the mark as it was.
    void aNewerStudyFileListsButRefusesToggles()
    {
        const ReaderFiles files({});
        const QTemporaryDir& config = files.config;
        MakeStudyFolder(config);
        {
            // The store has a block of its own, so that it is closed before the file's version is
            // changed and the window opens it.
            StudyStore store(StudyFileIn(config));
            store.AddBookmark(EncodeVerseCode(Genesis1Verse3));
        }
        QVERIFY(MarkNewerVersion(StudyFileIn(config)));
        ReaderWindow window(config.path());
        // Opening a newer file is silent; the message comes with the first attempt to change it.
        QVERIFY(window.errors.shown.isEmpty());
        window.MenuAction(QStringLiteral("&Bookmarks"))->trigger();
        QCOMPARE(window.Navigation()->Tree()->topLevelItemCount(), 1);
        window.MenuAction(QStringLiteral("Toggle &Bookmark"))->trigger();
        QCOMPARE(window.errors.shown.size(), 1);
        QVERIFY2(window.errors.shown.first().contains(QStringLiteral("newer version")),
                 qPrintable(window.errors.shown.first()));
        QVERIFY(LabelMarked(*window.Page(), Genesis1Verse3));
    }
};

QTEST_MAIN(BookmarksTest)
#include "bookmarks_test.moc"
