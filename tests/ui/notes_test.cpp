/*
 * Types notes into the reader window and checks them at both ends: what the page, the list and the
 * search show, and what the study file holds, read through a connection of the test's own. Saving
 * is reached by the pause timer, by leaving the verse, by closing the window and by a direct call.
 * Failures are made for real, with a lock held on the file, a study marked as newer or a folder
 * that cannot be made. What must stand in the file at the start is written before the window is
 * built.
 */
#include "readerwindow.h"
#include "studywindow.h"

#include "core/modules/sqlitehandles.h"
#include "core/session/navigationlists.h"
#include "core/study/studystore.h"
#include "ui/pages/notespage.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Two verses of one chapter, so a move between them changes the active verse without another
// chapter being shown.
constexpr Reference Genesis1Verse3{1, 1, 3};
constexpr Reference Genesis1Verse4{1, 1, 4};

// The notes kept in that settings folder's study file before a window starts.
void WriteNotes(const QTemporaryDir& config, const QList<std::pair<Reference, QString>>& notes)
{
    // SQLite makes a missing file but no missing folder, so the folder has to come before the
    // store. The store is closed again when the function ends.
    QDir().mkpath(config.filePath(QStringLiteral("data/Versora")));
    StudyStore store(StudyFileIn(config));
    for (const auto& [verse, text] : notes)
        store.SetNote(EncodeVerseCode(verse), text);
}

// Opens the file anew, so it tells what was really written and not what the window has in memory.
// A verse without a note gives an empty text.
QString SavedNote(const QTemporaryDir& config, const Reference& verse)
{
    return StudyStore(StudyFileIn(config)).NoteText(EncodeVerseCode(verse));
}

// The page belongs to the window, so the reference is good only as long as the window is.
NotesPage& NotesOf(const ReaderWindow& window)
{
    return *window.Bottom()->Notes();
}

// The note's editor with the keyboard, as after a click on it; false when
// the window could not be made active, as keys reach only that.
bool FocusEditor(const ReaderWindow& window)
{
    // The order counts: the window is shown and active first, then the page comes to the front,
    // and only then can its editor take the keyboard.
    window.Frame().show();
    window.Frame().activateWindow();
    if (!QTest::qWaitForWindowActive(&window.Frame()))
        return false;
    NotesOf(window).MakeActivePage();
    NotesOf(window).Editor()->setFocus();
    return true;
}

// Typed as a person types, at the end of what the editor holds.
void Type(const ReaderWindow& window, const QString& text)
{
    QPlainTextEdit& editor = *NotesOf(window).Editor();
    // Moves the caret to the end first, so a second call adds to the text wherever the caret
    // stood.
    editor.moveCursor(QTextCursor::End);
    QTest::keyClicks(&editor, text);
}

// Another program holding the study file's write lock, as a second reader
// in the middle of a change does, until it goes.
class StudyFileLock {
public:
    // Takes the lock at once and does not wait for it to matter: a test asks Held() before it
    // relies on a save being refused.
    explicit StudyFileLock(const QString& path)
    {
        sqlite3* raw = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &raw);
        // SQLite hands out a connection even when opening fails, and it must be closed all the
        // same, so it is put in its owner before anything else is tried.
        m_connection.reset(raw);
        // A plain BEGIN would take no lock until the first read or write; EXCLUSIVE takes the
        // write lock right here.
        m_held = sqlite3_exec(raw, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Tells whether the lock was obtained at the start; Release() does not change the answer.
    [[nodiscard]] bool Held() const { return m_held; }
    // Closing the connection rolls back its open transaction, and the lock goes with it.
    void Release() { m_connection.reset(); }

private:
    SqliteConnection m_connection;
    bool m_held = false;
};

// An error box as the desktop shows one: it takes the focus while it is
// up, and keeps its text.
class FocusTakingSink final : public ErrorSink {
public:
    // Errors come here from now until the object goes. The destructor leaves no sink set and does
    // not bring back the one before, so a test makes this after its window and expects the
    // window's own list to stay as it was.
    explicit FocusTakingSink(QWidget& takesFocus) : m_takesFocus(takesFocus)
    {
        SetErrorSink(this);
    }
    ~FocusTakingSink() override { SetErrorSink(nullptr); }
    // The object's own address is registered as the sink, so a copy would clear the registration
    // while the first is still in use.
    FocusTakingSink(const FocusTakingSink&) = delete;
    FocusTakingSink& operator=(const FocusTakingSink&) = delete;

    void Show(const QString&, const QString& text) override
    {
        shown.append(text);
        // The focus moves while the failed save is still reporting, which is the moment when
        // losing it could start another save.
        m_takesFocus.setFocus(Qt::ActiveWindowFocusReason);
    }

    QStringList shown;

private:
    // Not owned: the widget has to outlive the sink.
    QWidget& m_takesFocus;
};

// The top level is enough here, as the Notes list has no entries below it.
QStringList ListedEntries(const ReaderWindow& window)
{
    QStringList entries;
    const QTreeWidget& tree = *window.Navigation()->Tree();
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        entries.append(tree.topLevelItem(i)->text(0));
    return entries;
}

} // namespace

// The Notes page, the Notes list and the search of the notes on the whole
// window, with a study file of each test's own.
class NotesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aNoteTypedIsSavedAfterAPauseAndShownAfterARestart()
    {
        // Stands outside the block below, so the second window starts from the same folder the
        // first one saved to.
        const ReaderFiles files({});
        {
            ReaderWindow window(files.config.path());
            window.Session().ShowChapter(Genesis1Verse3);
            NotesPage& notes = NotesOf(window);
            QCOMPARE(notes.Heading()->text(), QStringLiteral("Gen 1:3"));
            Type(window, QStringLiteral("Light & <dark>"));
            QTest::keyClick(notes.Editor(), Qt::Key_Return);
            Type(window, QStringLiteral("second line"));
            QVERIFY(notes.SaveTimer()->isActive());
            // The spy is attached while the timer still runs, then waits with events being
            // handled, so the save comes from the pause itself and not from a call by the test.
            QSignalSpy paused(notes.SaveTimer(), &QTimer::timeout);
            QVERIFY(paused.wait());
            QCOMPARE(SavedNote(files.config, Genesis1Verse3),
                     QStringLiteral("Light & <dark>\nsecond line"));
            // Saving moved neither the verse nor the caret.
            QCOMPARE(window.Session().CurrentReference(), Genesis1Verse3);
            // The caret is still behind the last character. Putting the text into the editor anew
            // would have sent it back to the start.
            QCOMPARE(notes.Editor()->textCursor().position(),
                     notes.Editor()->toPlainText().size());
            QVERIFY(window.errors.shown.isEmpty());
            window.Close();
        }
        ReaderWindow again(files.config.path());
        again.Session().ShowChapter(Genesis1Verse3);
        QCOMPARE(NotesOf(again).Editor()->toPlainText(),
                 QStringLiteral("Light & <dark>\nsecond line"));
        // A verse without a note must empty the editor, not keep the text of the verse before.
        again.Session().ShowChapter(Genesis1Verse4);
        QCOMPARE(NotesOf(again).Editor()->toPlainText(), QString());
    }

    void theVerseLeftKeepsItsNoteAndEmptyTextDeletesIt()
    {
        StartedReader window;
        NotesPage& notes = NotesOf(window);
        window.Session().ShowChapter(Genesis1Verse3);
        Type(window, QStringLiteral("typed, no pause"));
        // Leaves the verse before the pause is over, so this move has to save the text, and under
        // verse 3, not under the verse it goes to.
        window.Session().MakeVerseActive(EncodeVerseCode(Genesis1Verse4));
        QCOMPARE(SavedNote(window.config, Genesis1Verse3), QStringLiteral("typed, no pause"));
        QCOMPARE(notes.Heading()->text(), QStringLiteral("Gen 1:4"));
        QCOMPARE(notes.Editor()->toPlainText(), QString());
        // A timer still running would belong to the text of the verse that was left.
        QVERIFY(!notes.SaveTimer()->isActive());

        window.Session().MakeVerseActive(EncodeVerseCode(Genesis1Verse3));
        QCOMPARE(notes.Editor()->toPlainText(), QStringLiteral("typed, no pause"));
        notes.Editor()->selectAll();
        QTest::keyClick(notes.Editor(), Qt::Key_Delete);
        // Closes at once after the deletion, so closing has to carry it to the file without the
        // pause.
        window.Close();
        QCOMPARE(SavedNote(window.config, Genesis1Verse3), QString());
        // SavedNote() gives an empty text both for no note and for an empty one; the session's
        // list shows that the note is really gone.
        QVERIFY(window.Session().Notes().isEmpty());
    }

    void aRefusedSaveKeepsTheTextAndItsVerseAndSaysWhy()
    {
        StartedReader window;
        NotesPage& notes = NotesOf(window);
        window.Session().ShowChapter(Genesis1Verse3);
        // Locked only after the window has started and read its study, so it is the save that
        // meets the lock.
        StudyFileLock lock(StudyFileIn(window.config));
        QVERIFY(lock.Held());
        Type(window, QStringLiteral("kept while locked"));
        // The session moves on to verse 4, but the page stays with verse 3, whose text is not in
        // the file yet.
        window.Session().MakeVerseActive(EncodeVerseCode(Genesis1Verse4));
        QCOMPARE(window.errors.shown.size(), 1);
        QVERIFY2(window.errors.shown.first().contains(StudyFileIn(window.config))
                     && window.errors.shown.first().contains(QStringLiteral("locked")),
                 qPrintable(window.errors.shown.first()));
        QCOMPARE(notes.Editor()->toPlainText(), QStringLiteral("kept while locked"));
        QCOMPARE(notes.Heading()->text(), QStringLiteral("Gen 1:3"));
        // Asks whether the message would show if its page did, so the answer does not depend on
        // which tab is in front.
        QVERIFY(notes.Problem()->isVisibleTo(&notes));
        QVERIFY(notes.Problem()->text().contains(QStringLiteral("Not saved")));

        // Closing offers the text once more; the window stays.
        window.Close();
        // The refused save stops the closing, and the page with the text is brought to the front
        // along with a second error.
        QVERIFY(window.Frame().isVisible());
        QCOMPARE(window.errors.shown.size(), 2);
        QVERIFY(notes.IsActivePage());

        lock.Release();
        // One more key starts the pause again, and this time the save goes through. It must take
        // the whole text, still under verse 3.
        Type(window, QStringLiteral("!"));
        QSignalSpy paused(notes.SaveTimer(), &QTimer::timeout);
        QVERIFY(paused.wait());
        QCOMPARE(SavedNote(window.config, Genesis1Verse3), QStringLiteral("kept while locked!"));
        // Saved, the page follows the active verse again.
        QCOMPARE(notes.Heading()->text(), QStringLiteral("Gen 1:4"));
        QVERIFY(!notes.Problem()->isVisibleTo(&notes));
        QCOMPARE(window.errors.shown.size(), 2);
    }

    // The focus the error box takes from the editor starts no second save,
    // which would wait for the lock again and say it twice.
    void theErrorBoxOfARefusedSaveStartsNoOtherSave()
    {
        StartedReader window;
        NotesPage& notes = NotesOf(window);
        window.Session().ShowChapter(Genesis1Verse3);
        QVERIFY(FocusEditor(window));
        QVERIFY(notes.Editor()->hasFocus());
        StudyFileLock lock(StudyFileIn(window.config));
        QVERIFY(lock.Held());
        Type(window, QStringLiteral("typed while locked"));
        // Made after the window, so it takes over the errors, and it goes before the tree it
        // refers to.
        const FocusTakingSink box(*window.Navigation()->Tree());
        QVERIFY(!notes.SaveNote());
        // One message means one attempt: a save started by the lost focus would have met the same
        // lock and added a second.
        QCOMPARE(box.shown.size(), 1);
        // Shows that the focus did leave the editor; without that the single message would prove
        // nothing.
        QVERIFY(!notes.Editor()->hasFocus());
        QCOMPARE(notes.Editor()->toPlainText(), QStringLiteral("typed while locked"));
    }

    // The window's own Ctrl+C, which copies verses, leaves the note's keys
    // to the note: a refused note can be copied out as the message says.
    void ctrlCInTheEditorCopiesTheNotesText()
    {
        StartedReader window;
        NotesPage& notes = NotesOf(window);
        window.Session().ShowChapter(Genesis1Verse3);
        QVERIFY(FocusEditor(window));
        Type(window, QStringLiteral("copy me"));
        notes.Editor()->selectAll();
        // Emptied first, so text left from before cannot pass for the copy.
        QApplication::clipboard()->clear();
        QTest::keyClick(notes.Editor(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("copy me"));
    }

    // In the first row a study exists but may not be written; in the second none can be made. Both
    // must lock the editor and say why.
    void aStudyThatMayNotChangeShowsTheNoteReadOnly_data()
    {
        QTest::addColumn<bool>("newerVersion");
        QTest::addColumn<QString>("said");
        QTest::newRow("newer version") << true << QStringLiteral("newer version");
        QTest::newRow("no study file") << false << QStringLiteral("cannot be made");
    }

    void aStudyThatMayNotChangeShowsTheNoteReadOnly()
    {
        QFETCH(bool, newerVersion);
        QFETCH(QString, said);
        const ReaderFiles files({});
        if (newerVersion) {
            // The note goes in before the file is marked as newer, since such a study takes no
            // more changes.
            WriteNotes(files.config, {{Genesis1Verse3, QStringLiteral("from a later Versora")}});
            QVERIFY(MarkNewerVersion(StudyFileIn(files.config)));
        } else {
            // A file where the study's folder should be.
            QFile blocker(files.config.filePath(QStringLiteral("data")));
            // A file named "data" stands in the way, so the folder data/Versora cannot be made
            // below it.
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        ReaderWindow window(files.config.path());
        window.Session().ShowChapter(Genesis1Verse3);
        NotesPage& notes = NotesOf(window);
        // A newer study can still be read, so its note is shown; without a study there is nothing
        // to show.
        QCOMPARE(notes.Editor()->toPlainText(),
                 newerVersion ? QStringLiteral("from a later Versora") : QString());
        QVERIFY(notes.Editor()->isReadOnly());
        QVERIFY2(notes.Problem()->text().contains(said), qPrintable(notes.Problem()->text()));
    }

    void theNotesListListsInCanonOrderAndChooses()
    {
        const ReaderFiles files({});
        // Written with verse 5 first, so a list in the order of writing would fail.
        WriteNotes(files.config, {{{1, 1, 5}, QStringLiteral("fifth")},
                                  {{1, 1, 2}, QStringLiteral("second")}});
        ReaderWindow window(files.config.path());
        window.MenuAction(QStringLiteral("N&otes"))->trigger();
        QVERIFY(Shows<NotesList>(window.Session()));
        QCOMPARE(window.Frame().windowTitle(), QStringLiteral("Versora [2 Notes]"));
        QCOMPARE(ListedEntries(window), (QStringList{"Gen 1:2", "Gen 1:5"}));
        QTreeWidget& tree = *window.Navigation()->Tree();
        tree.setCurrentItem(tree.topLevelItem(1));
        QCOMPARE(window.Session().CurrentReference(), (Reference{1, 1, 5}));
        QCOMPARE(NotesOf(window).Editor()->toPlainText(), QStringLiteral("fifth"));

        // A note written lists the list anew, and the reader stays where he is.
        window.Session().MakeVerseActive(EncodeVerseCode(Genesis1Verse3));
        Type(window, QStringLiteral("third"));
        QVERIFY(NotesOf(window).SaveNote());
        QCOMPARE(ListedEntries(window), (QStringList{"Gen 1:2", "Gen 1:3", "Gen 1:5"}));
        QCOMPARE(window.Frame().windowTitle(), QStringLiteral("Versora [3 Notes]"));
        // Listing anew must not select the first entry as opening the list does, or the reader
        // would be moved to Genesis 1:2.
        QCOMPARE(window.Session().CurrentReference(), Genesis1Verse3);
        QCOMPARE(tree.currentItem()->text(0), QStringLiteral("Gen 1:3"));
        // An empty text deletes the note on saving. Its entry goes from the list, yet the reader
        // stays at verse 3, which no entry stands for any more.
        NotesOf(window).Editor()->clear();
        QVERIFY(NotesOf(window).SaveNote());
        QCOMPARE(ListedEntries(window), (QStringList{"Gen 1:2", "Gen 1:5"}));
        QCOMPARE(window.Session().CurrentReference(), Genesis1Verse3);
    }

    void theSearchInNotesFindsTheVerseWithAccentsIgnored()
    {
        // The words searched for stand in the Bible's verse 6 without the accent and in the note
        // on verse 4 with it. Each search must find its own verse alone, which shows that the box
        // decides where it looks.
        const ReaderFiles files({{EncodeVerseCode({1, 1, 6}), "the senor said let there be luz"}});
        WriteNotes(files.config, {{{1, 1, 2}, QStringLiteral("Nothing here")},
                                  {Genesis1Verse4, QStringLiteral("Dijo el Señor: sea la luz")}});
        ReaderWindow window(files.config.path());
        SearchPage& search = *window.Search();
        search.MakeActivePage();
        search.InNotesBox()->setChecked(true);
        search.SearchTextBox()->setEditText(QStringLiteral("SENOR luz"));
        search.OnSearch();
        QVERIFY(window.errors.shown.isEmpty());
        QCOMPARE(window.Session().Hits(), QList<quint32>{EncodeVerseCode(Genesis1Verse4)});
        QVERIFY(Shows<SearchHitsList>(window.Session()));
        // The words were found in the note, so there is nothing to mark in the Bible's text.
        QVERIFY(!window.Session().ShownList().MarksSearchWords());
        QCOMPARE(window.Frame().windowTitle(), QStringLiteral("Versora [1 Search Results]"));
        QCOMPARE(window.Session().CurrentReference(), Genesis1Verse4);
        QCOMPARE(NotesOf(window).Editor()->toPlainText(),
                 QStringLiteral("Dijo el Señor: sea la luz"));

        // The same text without the box searches the Bible's text.
        search.InNotesBox()->setChecked(false);
        search.OnSearch();
        QCOMPARE(window.Session().Hits(), QList<quint32>{EncodeVerseCode({1, 1, 6})});
        QVERIFY(window.Session().ShownList().MarksSearchWords());
    }

    void theNotesPageLooksRight()
    {
        const ReaderFiles files({});
        WriteNotes(files.config, {{Genesis1Verse3, QStringLiteral("God speaks, and it is.\n"
                                                                  "Compare John 1:1-5.")}});
        ReaderWindow window(files.config.path());
        window.Frame().resize(800, 600);
        window.Session().ShowChapter(Genesis1Verse3);
        QCOMPARE(window.Bottom()->tabText(window.Bottom()->indexOf(&NotesOf(window))),
                 QStringLiteral("Notes"));
        QCOMPARE(window.Bottom()->indexOf(&NotesOf(window)), 2);
        NotesOf(window).MakeActivePage();
        window.MenuAction(QStringLiteral("N&otes"))->trigger();
        // Saving a picture does not make its folder, so it is made first.
        QDir().mkpath(QStringLiteral("/tmp/shots"));
        QVERIFY(window.Frame().grab().save(QStringLiteral("/tmp/shots/notes-page.png")));
        window.Session().Look().SetScheme(ColourScheme::Dark);
        window.Session().Look().ZoomIn();
        QVERIFY(window.Frame().grab().save(QStringLiteral("/tmp/shots/notes-page-dark.png")));
        // Compared after the change to the dark scheme, so the editor must have followed it and
        // share its background with the Bible text.
        QCOMPARE(NotesOf(window).Editor()->palette().color(QPalette::Base),
                 window.Page()->TextView()->palette().color(QPalette::Base));
        window.Search()->MakeActivePage();
        QVERIFY(window.Frame().grab().save(QStringLiteral("/tmp/shots/notes-search.png")));
    }
};

// Makes the application the widgets need and runs each test slot of the class.
QTEST_MAIN(NotesTest)
#include "notes_test.moc"
