/*
 * Drives a whole reader window, built on generated fixture modules and a temporary settings
 * folder, through its copy, print range and PDF export commands. The copy tests trigger menu
 * actions or key presses and read the result back from the system clipboard. The export tests call
 * the exporter directly with chapters built from the open translation, then look at the returned
 * result and at what is left on disk. For failing exports a scope guard changes process-wide or
 * folder state, so it must end before the checks read files again.
 */
#include "readerwindow.h"

#include "core/chapter/copyoptions.h"
#include "core/chapter/printedchapters.h"
#include "ui/window/chapterpages.h"
#include "ui/window/chapterrangedialog.h"
#include "support/fixturemodules.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRegularExpression>
#include <QSpinBox>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace {

// Matches the menu title exactly, mnemonic ampersand included. A title that no menu has gives an
// empty list, so the comparison in the test fails with a readable difference.
QStringList MenuItems(const MainWindow& frame, const QString& menu)
{
    QStringList items;
    for (QAction* action : frame.menuBar()->actions()) {
        if (action->text() == menu) {
            // Separators are actions too and have an empty text, which is why the expected lists
            // hold "" entries.
            for (const QAction* item : action->menu()->actions())
                items << item->text();
        }
    }
    return items;
}

// The words the fixture module generates for a verse that a test did not plant itself, so
// expectations are computed and not copied into the tests.
QString Words(qint32 book, qint32 chapter, qint32 verse)
{
    return FixtureModules::GeneratedWords(EncodeVerseCode({book, chapter, verse}));
}

// The ways an export can fail here. The data table carries them as int, and the test casts them
// back.
enum class ExportFailure { NoSuchFolder, ReadOnlyFolder, FileSizeLimit };

// While it lives, writes fail as `failure` makes them: the folder of the
// target may not be written, or no file may grow beyond a few kilobytes,
// as on a full disk (for root too, whom no folder stops).
class FailingWrites {
public:
    // NoSuchFolder needs no preparation: there the target path itself leads into a folder that
    // does not exist.
    FailingWrites(ExportFailure failure, const QString& folder)
        : m_failure(failure), m_folder(folder)
    {
        if (m_failure == ExportFailure::ReadOnlyFolder)
            QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (m_failure == ExportFailure::FileSizeLimit) {
            // The old limit is read before it is changed, because the destructor puts back exactly
            // this value.
            getrlimit(RLIMIT_FSIZE, &m_limit);
            // Past the limit a write fails with EFBIG, once this signal no
            // longer ends the process.
            m_signal = std::signal(SIGXFSZ, SIG_IGN);
            // Only the soft limit drops to 4096 bytes. The hard limit stays as it was, since a
            // process without privileges could not raise it again afterwards.
            const rlimit small{4096, m_limit.rlim_max};
            setrlimit(RLIMIT_FSIZE, &small);
        }
    }
    ~FailingWrites()
    {
        if (m_failure == ExportFailure::FileSizeLimit) {
            // The limit goes back before the signal handler. The other way round, a write between
            // the two calls could still meet the small limit and end the process.
            setrlimit(RLIMIT_FSIZE, &m_limit);
            std::signal(SIGXFSZ, m_signal);
        }
        // The owner needs write permission again, or the temporary folder could not remove its
        // contents when it is destroyed.
        if (m_failure == ExportFailure::ReadOnlyFolder)
            QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ExeOwner);
    }
    // A copy would restore the limit and the permissions when it dies, while the other object
    // still counts on them.
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

    // What the system says of such a write.
    static const char* Reason(ExportFailure failure)
    {
        // These are the system's texts for ENOENT, EACCES and EFBIG. The failing export test
        // compares them word for word with the failure the exporter reports.
        switch (failure) {
        case ExportFailure::NoSuchFolder:
            return "No such file or directory";
        case ExportFailure::ReadOnlyFolder:
            return "Permission denied";
        case ExportFailure::FileSizeLimit:
            return "File too large";
        }
        // Reached only by a value outside the enumeration.
        return "";
    }

private:
    ExportFailure m_failure;
    QString m_folder;
    // Filled and used only for FileSizeLimit, like the signal handler below it.
    rlimit m_limit{};
    void (*m_signal)(int) = SIG_DFL;
};

} // namespace

// Qt Test runs each private slot as a test function of its own. A slot whose name ends in _data
// fills the rows for the slot with the same name without that ending.
class PassageCommandsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Compares the full lists, so an item added, removed or moved in either menu fails here. The
    // blank after "&Fonts..." is part of the item's text and has to match as well.
    void theCommandsFollowTheExistingItemsOfFileAndEdit()
    {
        StartedReader window;
        QCOMPARE(MenuItems(window.Frame(), "&File"),
                 (QStringList{"E&xit", "", "&Print...", "Export as P&DF..."}));
        QCOMPARE(MenuItems(window.Frame(), "&Edit"),
                 (QStringList{"&Fonts... ", "", "Copy &Verse", "Copy &Chapter",
                              "Copy &Options..."}));
    }

    void copyVerseAndChapterPutTheReferenceAndTheWordsOnTheClipboard()
    {
        // Modules and settings folder are declared before the window, so they exist when it starts
        // and are destroyed after it.
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"));
        QTemporaryDir config;
        ReaderWindow window(config.path());
        window.Session().ShowChapter({43, 3, 16});
        window.MenuAction(QStringLiteral("Copy &Verse"))->trigger();
        // The clipboard owns this object and may replace it at the next copy, so all checks on it
        // come before Copy Chapter is triggered.
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(copied->text(), "John 3:16 (KJV)\n16 " + Words(43, 3, 16));
        QVERIFY(copied->hasHtml());
        QVERIFY(copied->html().contains(Words(43, 3, 16)));

        // The chosen format is read from the settings at every copy.
        Settings settings(SettingsFileIn(config));
        // With these values the copy drops the verse numbers and puts the reference after the
        // words, as the lines checked below show.
        SaveCopyOptions({true, false, false}, settings);
        window.Session().ShowChapter({64, 1, 1}); // III John: 14 verses
        window.MenuAction(QStringLiteral("Copy &Chapter"))->trigger();
        const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
        // 14 verses and one line for the reference make 15 lines, so verse 14 stands at index 13
        // and the reference at index 14.
        QCOMPARE(lines.size(), 15);
        QCOMPARE(lines.first(), Words(64, 1, 1));
        QCOMPARE(lines.at(13), Words(64, 1, 14));
        QCOMPARE(lines.last(), QStringLiteral("3 John 1:1–14 (KJV)"));
    }

    // Ctrl+C in the chapter copies the whole verses the selection touches,
    // the last one too when the selection ends inside it; elsewhere it
    // copies the selected text as it stands.
    void ctrlCCopiesTheSelectedVersesWithTheirReference()
    {
        StartedReader window;
        window.Frame().show();
        // Key events and focus need an active window, so the test waits here before it sends any.
        QVERIFY(QTest::qWaitForWindowActive(&window.Frame()));
        window.Session().ShowChapter({43, 3, 1});
        RichTextView& view = *window.Page()->TextView();
        // The code packs book, chapter and verse into one number: 43003035 is book 43, chapter 3,
        // verse 35.
        const ChapterVerse* verse35 = window.Page()->Chapter().FindVerse(43003035);
        const ChapterVerse* verse36 = window.Page()->Chapter().FindVerse(43003036);
        QTextCursor selection(view.document());
        // The selection begins three characters into the words of verse 35 and ends two characters
        // into those of verse 36. Both verses must still be copied in full.
        selection.setPosition(verse35->labelEnd + 3);
        selection.setPosition(verse36->labelEnd + 2, QTextCursor::KeepAnchor);
        view.setTextCursor(selection);
        view.setFocus();
        QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 "John 3:35–36 (KJV)\n35 " + Words(43, 3, 35) + "\n36 " + Words(43, 3, 36));

        // The other half of the rule: a text view outside the chapter copies just the selected
        // characters, with no reference.
        RichTextView* lookup = window.Lookup()->findChild<RichTextView*>();
        QVERIFY(lookup);
        lookup->ShowPlainText(QStringLiteral("grace and peace"));
        QTextCursor word(lookup->document());
        // In "grace and peace" the word "and" covers positions 6 to 8, so the selection runs from
        // 6 to 9.
        word.setPosition(6);
        word.setPosition(9, QTextCursor::KeepAnchor);
        lookup->setTextCursor(word);
        lookup->setFocus();
        QTest::keyClick(lookup, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("and"));
    }

    // The range starts at the shown chapter, a book bounds its chapters, and
    // ends chosen the wrong way round come back in canonical order.
    void theRangeDialogOffersTheBooksChaptersInCanonicalOrder()
    {
        ChapterRangeDialog dialog(QStringLiteral("Print"), {19, 119, 5}, {}, nullptr);
        const ChapterSpan shown = dialog.Chosen();
        // The dialog was opened at verse 5, but a span counts in chapters, so both ends come back
        // with verse 1.
        QCOMPARE(shown.first, (Reference{19, 119, 1}));
        QCOMPARE(shown.last, (Reference{19, 119, 1}));
        const QList<QComboBox*> books = dialog.findChildren<QComboBox*>();
        const QList<QSpinBox*> chapters = dialog.findChildren<QSpinBox*>();
        QCOMPARE(books.size(), 2);
        QCOMPARE(chapters.size(), 2);
        QCOMPARE(books.first()->count(), BookCount);
        // The first pair of boxes is the start of the range. Psalms is the book shown, hence 150
        // chapters.
        QCOMPARE(chapters.first()->maximum(), 150);
        // The index counts from 0 and the books from 1, so index 64 is book 65. Jude has a single
        // chapter, and the maximum must follow at once.
        books.first()->setCurrentIndex(64); // Jude
        QCOMPARE(chapters.first()->maximum(), 1);
        chapters.first()->setValue(1);
        // The start is now Jude 1 while the end is still Psalm 119, so Chosen has to swap them.
        QCOMPARE(dialog.Chosen().first, (Reference{19, 119, 1}));
        QCOMPARE(dialog.Chosen().last, (Reference{65, 1, 1}));
    }

    // "&From:" and "&To:" are the keys to their book boxes, not text.
    void theRangeDialogsLabelsAreKeysToTheirBooks()
    {
        ChapterRangeDialog dialog(QStringLiteral("Print"), {19, 119, 5}, {}, nullptr);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const QList<QComboBox*> books = dialog.findChildren<QComboBox*>();
        QCOMPARE(books.size(), 2);
        // Alt+T comes first, so that Alt+F has to move the focus back and cannot pass just because
        // the first box already had it.
        QTest::keyClick(&dialog, Qt::Key_T, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), books.at(1));
        QTest::keyClick(&dialog, Qt::Key_F, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), books.at(0));
        // QLabel shows the ampersand as plain text when it has no buddy, so a label without one
        // would also look wrong.
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            QVERIFY2(label->buddy(), qPrintable(label->text()));
    }

    void exportAsPdfWritesEveryPageOfALongRange()
    {
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"));
        QTemporaryDir config;
        ReaderWindow window(config.path());
        // The range runs from Genesis 48 to Exodus 3, so it crosses a book boundary and the
        // progress covers more than one book.
        const PrintedChapters chapters = BuildPrintedChapters(
            window.Page()->Translation().reader.OpenedModule(), "KJV", {{1, 48, 1}, {2, 3, 1}},
            window.Session().Look().Paper());
        const QString path = config.filePath(QStringLiteral("Genesis.pdf"));
        QList<qint32> steps;
        qint32 total = 0;
        // The callback gets the steps done and the total, and returning true lets the export go
        // on.
        const PdfExport exported =
            ExportChaptersAsPdf(chapters, path, [&](qint32 done, qint32 of) {
                steps.append(done);
                total = of;
                return true;
            });
        QCOMPARE(exported.failure, QString());
        QVERIFY(!exported.stopped);
        // Each of the two books is counted, then painted.
        QCOMPARE(total, 4);
        QCOMPARE(steps.size(), total);
        // Steps must arrive as 1, 2, 3, 4, with none skipped or repeated.
        for (qsizetype index = 0; index < steps.size(); ++index)
            QCOMPARE(steps.at(index), qint32(index + 1));
        const qint32 pages = exported.pages;
        QVERIFY2(pages > 1, QByteArray::number(pages));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        // The lookahead keeps out "/Type /Pages", the node of the page tree, so the matches are
        // the single pages.
        static const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
        // Latin-1 turns each byte into one character, so the binary parts of the file cannot
        // disturb the count.
        QCOMPARE(qint32(QString::fromLatin1(pdf).count(pageObject)), pages);
    }

    void aStoppedExportWritesNothingAndKeepsTheFileThatWasThere_data()
    {
        QTest::addColumn<bool>("fileBefore");
        QTest::newRow("a new file") << false;
        QTest::newRow("over a file") << true;
    }

    void aStoppedExportWritesNothingAndKeepsTheFileThatWasThere()
    {
        QFETCH(bool, fileBefore);
        StartedReader window;
        const PrintedChapters chapters = BuildPrintedChapters(
            window.Page()->Translation().reader.OpenedModule(), "KJV", {{1, 1, 1}, {1, 3, 1}},
            window.Session().Look().Paper());
        QTemporaryDir target;
        const QString path = target.filePath(QStringLiteral("Genesis.pdf"));
        // The content need not be a valid PDF, as it is only compared byte for byte afterwards.
        const QByteArray goodBytes = "%PDF-1.4 a good file exported before\n";
        if (fileBefore) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(goodBytes), goodBytes.size());
        }

        qint32 asked = 0;
        // Returning false at the first progress report asks for the stop. The exporter must not
        // ask again, so the counter stays at 1.
        const PdfExport exported = ExportChaptersAsPdf(chapters, path, [&](qint32, qint32) {
            ++asked;
            return false;
        });

        QCOMPARE(asked, 1);
        QVERIFY(exported.stopped);
        QCOMPARE(exported.pages, 0);
        // A stop the user asked for is reported by its own flag and is no failure, so the text
        // stays empty.
        QCOMPARE(exported.failure, QString());
        // Listing the whole folder also catches a visible partial or temporary file, which a look
        // at the target path alone would miss.
        const QStringList left =
            QDir(target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QCOMPARE(left, fileBefore ? QStringList{"Genesis.pdf"} : QStringList());
        if (fileBefore) {
            QFile kept(path);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), goodBytes);
        }
        window.Close();
    }

    void aFailedExportSaysWhyAndKeepsTheFileThatWasThere_data()
    {
        QTest::addColumn<int>("failure");
        QTest::newRow("no such folder") << int(ExportFailure::NoSuchFolder);
        QTest::newRow("a folder the user may not write") << int(ExportFailure::ReadOnlyFolder);
        QTest::newRow("the disk takes no more") << int(ExportFailure::FileSizeLimit);
    }

    void aFailedExportSaysWhyAndKeepsTheFileThatWasThere()
    {
        QFETCH(int, failure);
        const ExportFailure kind = ExportFailure(failure);
        // The effective user decides what the system permits, and for root the folder's missing
        // write permission would not make the export fail.
        if (kind == ExportFailure::ReadOnlyFolder && geteuid() == 0)
            QSKIP("root writes into every folder");
        StartedReader window;
        const PrintedChapters chapters = BuildPrintedChapters(
            window.Page()->Translation().reader.OpenedModule(), "KJV", {{1, 1, 1}, {1, 3, 1}},
            window.Session().Look().Paper());
        QTemporaryDir target;
        const QString good = target.filePath(QStringLiteral("Genesis.pdf"));
        const QByteArray goodBytes = "%PDF-1.4 a good file exported before\n";
        {
            // The block closes the file, so its bytes are on disk before the export starts and
            // before any limit applies.
            QFile file(good);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(goodBytes), goodBytes.size());
        }
        // For the missing folder the target lies elsewhere, and the good file only has to survive.
        // In the other cases the export aims at the good file itself.
        const QString path =
            kind == ExportFailure::NoSuchFolder ? target.filePath("no/such/folder/x.pdf") : good;

        // Declared outside the block because the result is needed after the guard has ended. The
        // file size limit holds for the whole process and would otherwise also hit what the checks
        // write.
        PdfExport exported;
        {
            const FailingWrites failing(kind, target.path());
            exported = ExportChaptersAsPdf(chapters, path);
        }

        QCOMPARE(exported.pages, 0);
        QCOMPARE(exported.failure, QString::fromUtf8(FailingWrites::Reason(kind)));
        QFile kept(good);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), goodBytes);
        QCOMPARE(QDir(target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"Genesis.pdf"});
        window.Close();
    }
};

// Supplies a main function with a QApplication, which the widgets and the clipboard need.
QTEST_MAIN(PassageCommandsTest)
#include "passagecommands_test.moc"
