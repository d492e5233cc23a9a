/*
 * Works the reader window by key presses alone and checks where the focus, the active verse and
 * the visible page end up. Press sends keys to whatever has the focus, so a test first makes the
 * window active and often puts the focus somewhere unhelpful to show that a shortcut still works
 * from there. The tests cover the box that goes to a typed reference, the shortcuts themselves,
 * the list of them, and the round that Tab makes. Results that arrive through the event loop, such
 * as a box opening or growing, are waited for with the QTRY macros.
 */
#include "readerwindow.h"

#include "ui/window/gotoreferencebox.h"
#include "ui/window/shortcutlistbox.h"
#include "support/fixturemodules.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTextCursor>
#include <QTimer>
#include <QTreeWidget>

namespace {

void Press(QKeyCombination keys)
{
    // Keys go where a user's would, to the focused widget, and to the active window when nothing
    // has the focus. One of the two must exist, so the window has to be active before this is
    // called.
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : QApplication::activeWindow(), keys.key(),
                    keys.keyboardModifiers());
}

// Every widget that Tab gives the focus to, from `start` until the focus
// comes round again.
QList<QWidget*> TabRound(QWidget* start)
{
    start->setFocus(Qt::TabFocusReason);
    // The focus is read back instead of taking start itself, since a widget may pass its focus on
    // to another one. The round is complete when this first widget comes up again.
    QList<QWidget*> reached{QApplication::focusWidget()};
    // The limit ends the loop when the focus never returns to the first widget, for instance when
    // some control keeps Tab for itself. The list then holds 61 entries, some of them repeated.
    for (int step = 0; step < 60; ++step) {
        Press(QKeyCombination(Qt::Key_Tab));
        QWidget* now = QApplication::focusWidget();
        if (now == reached.first())
            break;
        reached.append(now);
    }
    return reached;
}

QColor LabelColour(const BiblePage& page, const QString& label)
{
    QTextCursor cursor(page.TextView()->document());
    // A cursor reports the format of the character before it, so one past the label's start gives
    // the format of the label's first letter.
    cursor.setPosition(FindInText(*page.TextView(), label) + 1);
    return cursor.charFormat().foreground().color();
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void goToReferenceShowsTheVerseAsAClickInTheHistoryDoes()
    {
        StartedReader window;
        QVERIFY(ShowActive(window));
        Press(QKeyCombination(Qt::CTRL, Qt::Key_L));
        GoToReferenceBox* box = window.Frame().GoToBox();
        QTRY_VERIFY(box->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), box->Entry());

        QTest::keyClicks(box->Entry(), QStringLiteral("Jhn 3:16"));
        QTest::keyClick(box->Entry(), Qt::Key_Return);
        // A reference that can't be read keeps the box open with the reason in it, and the reader
        // stays at Genesis 1:1.
        QVERIFY(box->isVisible());
        QCOMPARE(box->Problem()->text(), QStringLiteral("No book is called \"Jhn\""));
        QCOMPARE(window.Session().CurrentReference(), (Reference{1, 1, 1}));

        box->Entry()->clear();
        // Small letters, a short book name and a space for the colon are all accepted.
        QTest::keyClicks(box->Entry(), QStringLiteral("jn 3 16"));
        // The old problem is gone as soon as the entry is edited, before Return is pressed.
        QVERIFY(box->Problem()->text().isEmpty());
        QTest::keyClick(box->Entry(), Qt::Key_Return);
        QVERIFY(!box->isVisible());
        QCOMPARE(window.Session().CurrentReference(), (Reference{43, 3, 16}));
        // A verse code is book times 1000000 plus chapter times 1000 plus verse: 43, 3 and 16 make
        // 43003016. The newest entry stands first in the history.
        QCOMPARE(window.Session().History().first(), 43003016u);
        QVERIFY(Shows<HistoryList>(window.Session()));
        QTreeWidgetItem* selected = window.Navigation()->Tree()->currentItem();
        QVERIFY(selected);
        QCOMPARE(selected->text(0), QStringLiteral("John 3:16"));
        QVERIFY(window.ShownText().startsWith(QStringLiteral("John 3:1")));
        // Marked as from the history: the verse's background and its label.
        const BiblePage& page = *window.Page();
        QCOMPARE(LabelColour(page, QStringLiteral("John 3:16")),
                 ToQColor(window.SavedStyle().activeVerse));
        const qint32 verse = FindInText(*page.TextView(), QStringLiteral("John 3:16"));
        // "John 3:16" has nine characters, so 12 past its start lies beyond the label, in the
        // words of the verse. The label has a colour of its own and would not show the verse's
        // background.
        QCOMPARE(FormatAt(*page.TextView(), verse + 12).background().color(),
                 ToQColor(window.SavedStyle().highlight));
    }

    // The verse is seen whole near the top, not one line of it at the bottom
    // edge, and the keys then work in the chapter, not in the history list.
    void goToShowsTheVerseWholeNearTheTopWithTheFocusInTheText()
    {
        StartedReader window;
        QVERIFY(ShowActive(window));
        // The focus starts in the navigation tree, so finding it in the text later proves that the
        // command moved it.
        window.Navigation()->Tree()->setFocus();
        Press(QKeyCombination(Qt::CTRL, Qt::Key_L));
        GoToReferenceBox* box = window.Frame().GoToBox();
        QTRY_VERIFY(box->isVisible());
        QTest::keyClicks(box->Entry(), QStringLiteral("John 3:16-18"));
        QTest::keyClick(box->Entry(), Qt::Key_Return);
        QVERIFY(!box->isVisible());
        // Of the range 16-18 the first verse becomes the current one.
        QCOMPARE(window.Session().CurrentReference(), (Reference{43, 3, 16}));

        RichTextView& text = *window.Page()->TextView();
        QTRY_COMPARE(QApplication::focusWidget(), &text);
        // cursorRect measures from the top of the visible area, so the result already takes the
        // scrolling into account and a negative top means a line above the view.
        const auto lineAt = [&text](qint32 position) {
            QTextCursor cursor(text.document());
            cursor.setPosition(position);
            return text.cursorRect(cursor);
        };
        const QRect first = lineAt(FindInText(text, QStringLiteral("John 3:16")));
        // One position before the label of verse 17 is the end of verse 16, so first and last
        // enclose the whole verse.
        const QRect last = lineAt(FindInText(text, QStringLiteral("John 3:17")) - 1);
        const int viewHeight = text.viewport()->height();
        QVERIFY2(text.verticalScrollBar()->value() > 0, "the chapter is longer than the view");
        QVERIFY(first.top() >= 0);
        // Near the top means within the first quarter: in a view 400 pixels high the verse must
        // start above 100.
        QVERIFY(first.top() < viewHeight / 4);
        QVERIFY(last.bottom() <= viewHeight);
    }

    // A problem of two lines is shown whole: the box grows to hold it.
    void goToShowsALongProblemWhole()
    {
        StartedReader window;
        QVERIFY(ShowActive(window));
        GoToReferenceBox* box = window.Frame().GoToBox();
        box->Open();
        QTRY_VERIFY(box->isVisible());
        // "Gen 1:1" is understood and the "a" left over is the problem, which makes a message long
        // enough to wrap.
        QTest::keyClicks(box->Entry(), QStringLiteral("Gen 1:1a"));
        QTest::keyClick(box->Entry(), Qt::Key_Return);
        QLabel* problem = box->Problem();
        QVERIFY(problem->text().startsWith(QStringLiteral("\"a\" after Genesis 1:1 ")));
        // This is the height the wrapped text needs at the label's present width. The check after
        // it makes sure that it really takes two lines; with one line, the label could fit without
        // the box growing.
        const int needed = problem->heightForWidth(problem->width());
        QVERIFY2(needed >= 2 * problem->fontMetrics().lineSpacing(), "the problem takes two lines");
        // The new layout may come only with later events, so the height is waited for.
        QTRY_VERIFY(problem->height() >= needed);
        QVERIFY(box->rect().contains(problem->geometry()));
    }

    void theEntryCompletesBookNames()
    {
        StartedReader window;
        QVERIFY(ShowActive(window));
        GoToReferenceBox* box = window.Frame().GoToBox();
        box->Open();
        QTRY_VERIFY(box->isVisible());
        QTest::keyClicks(box->Entry(), QStringLiteral("1 co"));
        QCompleter* completer = box->Entry()->completer();
        QTRY_VERIFY(completer->popup()->isVisible());
        QCOMPARE(completer->currentCompletion(), QStringLiteral("1 Corinthians"));
        // One match means that the digit and both letters count: "1 Chronicles" shares "1 c" but
        // not "1 co".
        QCOMPARE(completer->completionCount(), 1);
    }

    void eachShortcutDoesItsCommand()
    {
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"));
        modules.WriteBible(QStringLiteral("WEB"));
        QTemporaryDir config;
        ReaderWindow window(config.path());
        QVERIFY(ShowActive(window));
        // The shortcuts have to work while the focus is in the tree, not just in the chapter.
        window.Navigation()->Tree()->setFocus();
        ReadingSession& session = window.Session();

        Press(QKeyCombination(Qt::ALT, Qt::Key_PageDown));
        QCOMPARE(session.CurrentReference(), (Reference{1, 2, 1}));
        Press(QKeyCombination(Qt::ALT, Qt::Key_PageUp));
        QCOMPARE(session.CurrentReference(), (Reference{1, 1, 1}));

        Press(QKeyCombination(Qt::CTRL, Qt::Key_Down));
        QCOMPARE(session.CurrentReference(), (Reference{1, 1, 2}));
        QCOMPARE(LabelColour(*window.Page(), QStringLiteral("Gen 1:2")),
                 ToQColor(window.SavedStyle().activeVerse));
        // The verse left behind must get its ordinary label colour back.
        QCOMPARE(LabelColour(*window.Page(), QStringLiteral("Gen 1:1")),
                 ToQColor(window.SavedStyle().verseColour));
        // The first press goes from verse 2 to verse 1. The second finds nothing before Genesis
        // 1:1 and must leave the reader there.
        Press(QKeyCombination(Qt::CTRL, Qt::Key_Up));
        Press(QKeyCombination(Qt::CTRL, Qt::Key_Up));
        QCOMPARE(session.CurrentReference(), (Reference{1, 1, 1}));
        QCOMPARE(LabelColour(*window.Page(), QStringLiteral("Gen 1:1")),
                 ToQColor(window.SavedStyle().activeVerse));

        // Across the chapter's edge the neighbouring chapter is shown.
        session.MakeVerseActive(1001031);
        Press(QKeyCombination(Qt::CTRL, Qt::Key_Down));
        QCOMPARE(session.CurrentReference(), (Reference{1, 2, 1}));
        QVERIFY(window.ShownText().startsWith(QStringLiteral("Gen 2:1")));

        Press(QKeyCombination(Qt::CTRL, Qt::Key_Tab));
        QCOMPARE(window.Translations()->currentIndex(), 1);
        // With two translations the next tab after index 1 is 0 again, and going back from 0 gives
        // 1. The second translation therefore stays in front, and the later checks use Page(1).
        Press(QKeyCombination(Qt::CTRL, Qt::Key_Tab));
        QCOMPARE(window.Translations()->currentIndex(), 0);
        Press(QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Tab));
        QCOMPARE(window.Translations()->currentIndex(), 1);

        // Another page is brought to the front first, so that Ctrl+F has to change the page as
        // well as the focus.
        window.Lookup()->MakeActivePage();
        Press(QKeyCombination(Qt::CTRL, Qt::Key_F));
        QVERIFY(window.Search()->IsActivePage());
        QWidget* searchText = window.Search()->SearchTextBox();
        // The text box may be made of several widgets, in which case an inner one holds the focus.
        QVERIFY(QApplication::focusWidget() == searchText
                || searchText->isAncestorOf(QApplication::focusWidget()));

        // F6 goes round the three panes, Shift+F6 back.
        const auto focusIn = [](const QWidget* area) {
            return area->isAncestorOf(QApplication::focusWidget());
        };
        Press(QKeyCombination(Qt::Key_F6));
        QVERIFY(focusIn(window.Navigation()));
        Press(QKeyCombination(Qt::Key_F6));
        QCOMPARE(QApplication::focusWidget(), window.Page(1)->TextView());
        Press(QKeyCombination(Qt::Key_F6));
        QVERIFY(focusIn(window.Search()));
        Press(QKeyCombination(Qt::SHIFT, Qt::Key_F6));
        QCOMPARE(QApplication::focusWidget(), window.Page(1)->TextView());

        // Ctrl+D is the keyboard's double click: the word at the caret.
        RichTextView& text = *window.Page(1)->TextView();
        QTextCursor caret = text.textCursor();
        // Two past the start puts the caret inside the word, between "wo" and "rds", so the lookup
        // has to find both ends of the word itself.
        caret.setPosition(int(text.Text().indexOf(QStringLiteral("words")) + 2));
        text.setTextCursor(caret);
        Press(QKeyCombination(Qt::CTRL, Qt::Key_D));
        QCOMPARE(session.LookupWord(), QStringLiteral("words"));

        Press(QKeyCombination(Qt::CTRL, Qt::Key_L));
        QTRY_VERIFY(window.Frame().GoToBox()->isVisible());
    }

    // Built from the window's actions: one made after the window is listed
    // as well, and an action without keys is not.
    void keyboardShortcutsListsEveryCommandWithKeys()
    {
        StartedReader window;
        // The window is the parent and so owns the action; findChildren further down finds it for
        // the same reason.
        auto* added = new QAction(QStringLiteral("&Added Later..."), &window.Frame());
        added->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
        window.Frame().addAction(added);
        QStringList rows;
        // Triggering the command opens a modal box and does not return until that box closes. The
        // timer is therefore set beforehand and fires inside the box's own event loop, where it
        // reads the rows and then closes the box.
        QTimer::singleShot(0, [&rows] {
            auto* box = qobject_cast<ShortcutListBox*>(QApplication::activeModalWidget());
            // Without the box the rows stay empty, and the comparison of sizes below fails.
            if (!box)
                return;
            for (int row = 0; row < box->Table()->rowCount(); ++row)
                rows << box->Table()->item(row, 0)->text() + u'=' + box->Table()->item(row, 1)->text();
            box->reject();
        });
        window.MenuAction(QStringLiteral("&Keyboard Shortcuts"))->trigger();
        QStringList expected;
        // The same rule is worked out here from the actions: a listed one needs both keys and a
        // text. Only the number of rows is compared with it; the single rows below check the
        // wording, where "&Added Later..." loses its mark and its dots.
        for (QAction* action : window.Frame().findChildren<QAction*>()) {
            if (!action->shortcut().isEmpty() && !action->text().isEmpty())
                expected << action->shortcut().toString(QKeySequence::NativeText);
        }
        QCOMPARE(rows.size(), expected.size());
        QVERIFY(rows.contains(QStringLiteral("Go to Reference=Ctrl+L")));
        QVERIFY(rows.contains(QStringLiteral("Next Chapter=Alt+PgDown")));
        QVERIFY(rows.contains(QStringLiteral("Added Later=Ctrl+K")));
        QVERIFY(rows.contains(QStringLiteral("Copy=Ctrl+C")));
        QVERIFY(!rows.join(u' ').contains(QStringLiteral("About")));
    }

    void tabReachesEveryControlOfEveryPage()
    {
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"));
        modules.WriteBible(QStringLiteral("WEB"));
        QTemporaryDir config;
        ReaderWindow window(config.path());
        QVERIFY(ShowActive(window));
        SearchPage& search = *window.Search();
        const auto reachedAll = [](const QList<QWidget*>& reached, const QList<QWidget*>& controls) {
            for (QWidget* control : controls) {
                // A control counts as reached when the focus is on it or on a widget inside it, as
                // with a box that has its own line edit.
                const bool found = std::any_of(reached.begin(), reached.end(), [control](QWidget* w) {
                    return w == control || control->isAncestorOf(w);
                });
                if (!found) {
                    qWarning() << "Tab never reaches" << control;
                    return false;
                }
            }
            return true;
        };
        // Of a group of radio buttons Tab stops at the checked one alone and the arrows choose
        // among the rest, so the checked button stands for its group.
        QList<QWidget*> searchControls{window.Navigation()->Tree(),
                                       window.Translations()->tabBar(),
                                       window.Page(0)->TextView(),
                                       window.Bottom()->tabBar(),
                                       search.SearchTextBox(),
                                       search.SearchButton(),
                                       search.ModeButtons()->checkedButton(),
                                       search.PartialMatchBox(),
                                       search.ScopeButtons()->checkedButton(),
                                       search.FromBookBox(),
                                       search.ToBookBox()};
        QVERIFY(reachedAll(TabRound(window.Navigation()->Tree()), searchControls));

        // Hidden pages take no focus, so the second translation and the lookup page need a round
        // of their own.
        window.Translations()->setCurrentIndex(1);
        window.Lookup()->MakeActivePage();
        QVERIFY(reachedAll(TabRound(window.Navigation()->Tree()),
                           {window.Page(1)->TextView(), window.Lookup()->Text()}));
        // The tab bars take the arrows: the pages are chosen without a mouse.
        window.Bottom()->tabBar()->setFocus(Qt::TabFocusReason);
        // Left from the lookup tab leads to the search tab, which stands before it.
        Press(QKeyCombination(Qt::Key_Left));
        QVERIFY(search.IsActivePage());
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
