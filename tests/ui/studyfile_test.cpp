/*
 * Drives the export, import and restore commands of a whole reader window and compares the study
 * database on disk before and after. Bookmarks are set through the window's menu, while notes,
 * highlights and backups go in through a second StudyStore opened on the same file. The checks
 * read the file again with ItemsOf, look at the window's bookmark list, and read the messages
 * gathered in window.errors.shown, where successes and failures both arrive. Stores and windows
 * sit in inner scopes where the next step needs them closed.
 */
#include "listedentries.h"
#include "studywindow.h"

#include "core/session/navigationlists.h"
#include "core/study/studystore.h"
#include "ui/window/restorebackupdialog.h"
#include "ui/window/studyfilecommands.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Book, chapter, verse. Both lie in one chapter, so in canon order verse 3 comes before verse 5,
// whichever was bookmarked first.
constexpr Reference Genesis1Verse3{1, 1, 3};
constexpr Reference Genesis1Verse5{1, 1, 5};

StudyFileCommands& Commands(const ReaderWindow& window)
{
    // Found by type among the frame's children. findChild gives null when there is none and the
    // result is dereferenced unchecked, so the frame must own such an object.
    return *window.Frame().findChild<StudyFileCommands*>();
}

void ToggleBookmarkOn(const ReaderWindow& window, const Reference& verse)
{
    // The menu command works on the current verse, so the verse is made current first. A second
    // call for the same verse takes the bookmark away again.
    window.Session().ShowChapter(verse);
    window.MenuAction(QStringLiteral("Toggle &Bookmark"))->trigger();
}

// Everything a study file holds, to compare two.
struct StudyItems {
    QList<Bookmark> bookmarks;
    QList<Note> notes;
    QList<VerseHighlight> highlights;

    // Compares list by list, and the order inside a list counts, so both sides must be read in the
    // same order, as ItemsOf does.
    friend bool operator==(const StudyItems&, const StudyItems&) = default;
};

StudyItems ItemsOf(const QString& path)
{
    // A store of its own on the path reads what has reached the file, not what a window holds in
    // memory. The path may also be that of a backup.
    const StudyStore store(path);
    return {store.Bookmarks(BookmarkOrder::Canon), store.Notes(), store.VerseHighlights()};
}

QString ReadText(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty string, so a check for some text in it fails
    // instead of stopping the program.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Export..., Import... and Restore from Backup... of the Study menu, on the
// whole window.
class StudyFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theStudyMenuOffersTheFileCommands()
    {
        StartedReader window;
        // The text doubles as the failure message, so a missing entry is named.
        for (const char* text : {"&Export...", "&Import...", "&Restore from Backup..."})
            QVERIFY2(window.MenuAction(QLatin1String(text)), text);
    }

    void anExportImportedIntoAFreshStudyGivesTheSameItems()
    {
        FixtureModules modules;
        // The verse holds an ampersand and angle brackets, which the Markdown export has to escape
        // and which the check on the Markdown file looks for.
        modules.WriteBible(QStringLiteral("KJV"), {{EncodeVerseCode(Genesis1Verse5),
                                                    "And God called the light & <Day>"}});
        QTemporaryDir exports;
        const QString json = exports.filePath(QStringLiteral("study.json"));
        const QString markdown = exports.filePath(QStringLiteral("study.md"));
        QTemporaryDir first;
        {
            ReaderWindow window(first.path());
            ToggleBookmarkOn(window, Genesis1Verse3);
            ToggleBookmarkOn(window, Genesis1Verse5);
            {
                StudyStore other(StudyFileIn(first)); // as a second reader would
                // The line break and the ampersand show that the JSON form carries such characters
                // there and back.
                other.SetNote(EncodeVerseCode(Genesis1Verse5), QStringLiteral("light\n& day"));
                other.SetVerseHighlight(EncodeVerseCode(Genesis1Verse3), HighlightColour::Blue);
            }
            Commands(window).ExportTo(json, StudyFileForm::Json);
            Commands(window).ExportTo(markdown, StudyFileForm::Markdown);
            // An export that works says nothing, unlike an import, which reports its counts
            // through the same list.
            QVERIFY2(window.errors.shown.isEmpty(), qPrintable(window.errors.shown.join(u'\n')));
        }
        QVERIFY2(ReadText(markdown).contains(
                     QStringLiteral("## Genesis 1:5\n\n> And God called the light \\& \\<Day\\>")),
                 qPrintable(ReadText(markdown)));
        QTemporaryDir fresh;
        ReaderWindow window(fresh.path());
        window.Session().ShowChapter(Genesis1Verse3);
        Commands(window).ImportFrom(json);
        // Exactly one message: the summary of the merge. Its counts come from the steps above: two
        // toggles, one SetNote and one SetVerseHighlight.
        QCOMPARE(window.errors.shown.size(), 1);
        QVERIFY2(window.errors.shown.first().contains(
                     QStringLiteral("Merged 2 bookmarks, 1 notes and 1 highlights")),
                 qPrintable(window.errors.shown.first()));
        // Compares the two databases themselves, so the text of the note and the colour of the
        // highlight count too, not just the numbers in the summary.
        QCOMPARE(ItemsOf(StudyFileIn(fresh)), ItemsOf(StudyFileIn(first)));
        // The window shows what came in.
        window.MenuAction(QStringLiteral("&Bookmarks"))->trigger();
        QCOMPARE(ListedReferences(window), (QStringList{"Gen 1:3", "Gen 1:5"}));
    }

    void aFileThatCannotBeImportedIsSaidAndChangesNothing()
    {
        StartedReader window;
        ToggleBookmarkOn(window, Genesis1Verse3);
        const QString path = window.config.filePath(QStringLiteral("bookmarks.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One complete bookmark stands before the point where the XML breaks off. An import that
        // stored items while still parsing would leave John 3:16 behind, and the comparison at the
        // end would show it.
        file.write("<SwordBookmarks><Bookmark key=\"John 3:16\"/><Folder>");
        // Closing writes out the buffered bytes, so the import finds them in the file.
        file.close();
        // Taken after the bookmark was set, so the comparison is with a study that is not empty.
        const StudyItems before = ItemsOf(StudyFileIn(window.config));
        Commands(window).ImportFrom(path);
        Commands(window).ImportFrom(window.config.filePath(QStringLiteral("missing.json")));
        QCOMPARE(window.errors.shown.size(), 2);
        QVERIFY2(window.errors.shown.at(0).contains(QStringLiteral("cannot be imported")),
                 qPrintable(window.errors.shown.at(0)));
        QVERIFY2(window.errors.shown.at(1).contains(QStringLiteral("could not be read")),
                 qPrintable(window.errors.shown.at(1)));
        QCOMPARE(ItemsOf(StudyFileIn(window.config)), before);
    }

    void restoringABackupBringsBackABookmarkRemovedSince()
    {
        StartedReader window;
        ToggleBookmarkOn(window, Genesis1Verse3);
        ToggleBookmarkOn(window, Genesis1Verse5);
        StudyBackup backup;
        {
            StudyStore other(StudyFileIn(window.config));
            // Made while both verses are bookmarked, hence the two bookmarks in the dialog's line
            // further down.
            backup = other.BackUp();
        }
        ToggleBookmarkOn(window, Genesis1Verse3); // removed
        window.MenuAction(QStringLiteral("&Bookmarks"))->trigger();
        QCOMPARE(ListedReferences(window), (QStringList{"Gen 1:5"}));

        // The dialog is built but not run, so Chosen() gives the entry selected without any action
        // of the reader.
        RestoreBackupDialog dialog({backup}, &window.Frame());
        QCOMPARE(dialog.List()->count(), 1);
        QVERIFY2(dialog.List()->item(0)->text().endsWith(
                     QStringLiteral(" — 2 bookmarks, 0 notes, 0 highlights")),
                 qPrintable(dialog.List()->item(0)->text()));
        QDir().mkpath(QStringLiteral("/tmp/shots"));
        // The picture is for looking at; no check depends on it.
        dialog.grab().save(QStringLiteral("/tmp/shots/io-restore.png"));
        QCOMPARE(dialog.Chosen()->path, backup.path);

        Commands(window).RestoreFrom(*dialog.Chosen());
        // The bookmark list was opened before the restore and is not opened again, so the restore
        // itself has to refresh it. The same holds for the count in the title.
        QCOMPARE(ListedReferences(window), (QStringList{"Gen 1:3", "Gen 1:5"}));
        QCOMPARE(window.Frame().windowTitle(), QStringLiteral("Versora [2 Bookmarks]"));
        QCOMPARE(window.errors.shown.size(), 1);
        QVERIFY2(window.errors.shown.first().contains(QStringLiteral("kept as the newest backup")),
                 qPrintable(window.errors.shown.first()));
        // The study it replaced is a backup now.
        const QList<StudyBackup> backups = StudyStore(StudyFileIn(window.config)).Backups();
        // One backup was made by hand above, the other by the restore. The newest comes first and
        // holds the study as it was just before, with Genesis 1:5 alone, hence one bookmark.
        QCOMPARE(backups.size(), 2);
        QCOMPARE(ItemsOf(backups.first().path).bookmarks.size(), 1);
    }

    // A damaged study is kept under another name and a new one begins; its
    // backups are then offered, and the one chosen brings the bookmark back.
    void aDamagedStudyIsReplacedAndItsBackupsOffered()
    {
        // Outlives both windows, so the second starts on the settings folder the first one left.
        const ReaderFiles files({});
        const QTemporaryDir& config = files.config;
        {
            ReaderWindow window(config.path());
            ToggleBookmarkOn(window, Genesis1Verse3);
            // Backs up the study while it holds the one bookmark; this is the copy that is offered
            // later.
            StudyStore(StudyFileIn(config)).BackUp();
        }
        QFile damaged(StudyFileIn(config));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // A SQLite database begins with a fixed header, which a run of one letter lacks, so the
        // file cannot be read as a database.
        damaged.write(QByteArray(8192, 'x'));
        damaged.close();
        // The dialog is modal: answered as the reader would, by OK.
        bool offered = false;
        QTimer answer;
        // The timer must run before the window is built, since a modal dialog holds up the code
        // that opened it while timers still fire in its event loop. It repeats, and a tick that
        // finds no such dialog does nothing.
        connect(&answer, &QTimer::timeout, this, [&offered] {
            if (auto* dialog = qobject_cast<RestoreBackupDialog*>(QApplication::activeModalWidget())) {
                offered = true;
                dialog->accept();
            }
        });
        answer.start(10);
        ReaderWindow window(config.path());
        // Keeps the event loop running until the dialog has been answered, in case it opens after
        // the constructor has returned.
        QTRY_VERIFY(offered);
        // The study file was overwritten, so the bookmark can have come back only from the backup.
        QVERIFY(StudyStore(StudyFileIn(config)).IsBookmarked(EncodeVerseCode(Genesis1Verse3)));
        QVERIFY2(window.errors.shown.first().contains(QStringLiteral("damaged")),
                 qPrintable(window.errors.shown.first()));
    }
};

QTEST_MAIN(StudyFileTest)
#include "studyfile_test.moc"
