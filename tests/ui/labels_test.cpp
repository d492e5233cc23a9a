/*
 * Gives, renames and deletes bookmark labels and checks what the Bookmarks list and the window's
 * title make of it. The dialog is built from the study file but never run: a test edits its
 * widgets, takes its Changes and hands them to LabelCommands, which applies them to the active
 * verse. A dialog holds the labels as they were when it was built, so a new one is made after
 * every change applied. The filtered list is then chosen through the menu as a user would.
 */
#include "listedentries.h"
#include "readerwindow.h"

#include "core/session/navigationlists.h"
#include "core/study/studystore.h"
#include "ui/window/labelcommands.h"
#include "ui/window/labelsdialog.h"

#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>
#include <QtTest>

namespace {

constexpr Reference Genesis1Verse3{1, 1, 3};
constexpr Reference Genesis1Verse5{1, 1, 5};

QString StudyFileIn(const QTemporaryDir& config)
{
    return config.filePath(QStringLiteral("data/Versora/study.db"));
}

// The Labels dialog as Labels... opens it on the active verse.
std::unique_ptr<LabelsDialog> OpenLabels(const ReaderWindow& window, const QTemporaryDir& config)
{
    const StudyStore store(StudyFileIn(config));
    const quint32 code = EncodeVerseCode(window.Session().CurrentReference());
    // The dialog gets all labels of the file and, apart from them, those on the verse, which it
    // shows as checked.
    return std::make_unique<LabelsDialog>(store.Labels(), store.BookmarkLabels(code),
                                          QStringLiteral("Genesis 1:3"), &window.Frame());
}

// Chooses the entry of View → Bookmarks Labelled that starts with `text`;
// false when there is none.
bool ChooseLabelled(const ReaderWindow& window, const QString& text)
{
    for (QMenu* menu : window.Frame().findChildren<QMenu*>()) {
        if (menu->title() != QStringLiteral("Bookmarks &Labelled"))
            continue;
        // The signal is sent by hand because the menu is never opened here, and its entries have
        // to be brought up to date before they are searched.
        Q_EMIT menu->aboutToShow();
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith(text)) {
                action->trigger();
                return true;
            }
        }
    }
    return false;
}

} // namespace

// Labels..., and the Bookmarks list by label and by date, on the whole window.
class LabelsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aLabelGivenShowsInTheFilteredListAndFollowsItsRenameAndDeletion()
    {
        const ReaderFiles files({});
        // The folder must exist before the store below opens its file in it.
        QDir().mkpath(files.config.filePath(QStringLiteral("data/Versora")));
        {
            StudyStore store(StudyFileIn(files.config));
            const QDateTime earlier = QDateTime::currentDateTimeUtc().addDays(-1);
            // Verse 5 is dated 60 seconds after verse 3. By verse the list reads 3, 5 and by date,
            // newest first, 5, 3, so the two orders can't be mistaken for each other.
            store.MergeBookmark({EncodeVerseCode(Genesis1Verse5), earlier.addSecs(60), {}});
            store.MergeBookmark({EncodeVerseCode(Genesis1Verse3), earlier, {"day"}});
        }
        ReaderWindow window(files.config.path());
        LabelCommands& commands = *window.Frame().findChild<LabelCommands*>();
        window.Session().ShowChapter(Genesis1Verse3);

        std::unique_ptr<LabelsDialog> dialog = OpenLabels(window, files.config);
        QCOMPARE(dialog->Labels()->topLevelItemCount(), 1);
        QCOMPARE(dialog->Labels()->topLevelItem(0)->checkState(0), Qt::Checked);
        // The spaces around the name must be dropped: the menu entry looked for below starts with
        // "light".
        dialog->NewLabel()->setText(QStringLiteral(" light "));
        QDir().mkpath(QStringLiteral("/tmp/shots"));
        dialog->grab().save(QStringLiteral("/tmp/shots/io-labels.png"));
        commands.ApplyToActiveVerse(dialog->Changes());

        // The number in brackets counts the bookmarks with that label.
        QVERIFY(ChooseLabelled(window, QStringLiteral("light (1)")));
        QVERIFY(Shows<BookmarksList>(window.Session()));
        QCOMPARE(ListedReferences(window), QStringList{"Gen 1:3"});
        QCOMPARE(window.Frame().windowTitle(), QStringLiteral("Versora [1 Bookmarks: light]"));

        dialog = OpenLabels(window, files.config);
        // Labels stand in alphabetical order, "day" at 0 and "light" at 1. Once renamed, "dawn"
        // sorts before "day" and is found at 0 in the next dialog.
        dialog->Labels()->topLevelItem(1)->setText(0, QStringLiteral("dawn"));
        commands.ApplyToActiveVerse(dialog->Changes());
        QCOMPARE(window.Frame().windowTitle(), QStringLiteral("Versora [1 Bookmarks: dawn]"));

        dialog = OpenLabels(window, files.config);
        dialog->Labels()->setCurrentItem(dialog->Labels()->topLevelItem(0));
        QCOMPARE(dialog->Labels()->currentItem()->text(0), QStringLiteral("dawn"));
        dialog->DeleteCurrent();
        commands.ApplyToActiveVerse(dialog->Changes());
        // Deleting the label that filters the list ends the filter, so both bookmarks are listed.
        // Verse 3 keeps its bookmark and its other label.
        QCOMPARE(ListedReferences(window), (QStringList{"Gen 1:3", "Gen 1:5"}));
        const StudyStore store(StudyFileIn(files.config));
        QCOMPARE(store.BookmarkLabels(EncodeVerseCode(Genesis1Verse3)), QStringList{"day"});

        window.MenuAction(QStringLiteral("Bookmarks by &Date"))->trigger();
        QCOMPARE(ListedReferences(window), (QStringList{"Gen 1:5", "Gen 1:3"}));
        QVERIFY2(window.errors.shown.isEmpty(), qPrintable(window.errors.shown.join(u'\n')));
    }

    void labelsOnAVerseWithoutABookmarkBookmarkIt()
    {
        StartedReader window;
        window.Session().ShowChapter(Genesis1Verse3);
        LabelCommands& commands = *window.Frame().findChild<LabelCommands*>();
        // Empty changes must not create a bookmark; the Bookmarks command then has nothing to list
        // and leaves another list in place.
        commands.ApplyToActiveVerse({});
        window.MenuAction(QStringLiteral("&Bookmarks"))->trigger();
        QVERIFY(!Shows<BookmarksList>(window.Session()));
        // Giving a label is enough to bookmark the verse, as a label is kept on a bookmark.
        commands.ApplyToActiveVerse({{}, {}, {"evening"}});
        window.MenuAction(QStringLiteral("&Bookmarks"))->trigger();
        QCOMPARE(ListedReferences(window), QStringList{"Gen 1:3"});
    }
};

QTEST_MAIN(LabelsTest)
#include "labels_test.moc"
