#include "ui/pages/navigationpane.h"

#include "core/session/readingsession.h"
#include "cutentries.h"

#include <QScrollBar>
#include <QTreeWidget>
#include <QtTest>

// The navigation pane on its own, with a reading session and no window: it
// shows whichever list the session asks for, chooses an entry as a person
// does, and asks for the width no entry of the list is cut at.
class NavigationPaneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theBookTreeSelectsTheCurrentChapterAndAChoiceShowsItsChapter();
    void theHistoryAndTheHitsSelectTheirFirstEntry();
    void noEntryIsCut_data();
    void noEntryIsCut();
};

namespace {

QStringList TopLabels(const QTreeWidget& tree)
{
    QStringList labels;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        labels.append(tree.topLevelItem(i)->text(0));
    return labels;
}

} // namespace

void NavigationPaneTest::theBookTreeSelectsTheCurrentChapterAndAChoiceShowsItsChapter()
{
    ReadingSession session(SavedReading{{19, 23, 4}, {}});
    NavigationPane pane(session, nullptr);
    QStringList shown;
    connect(&session, &ReadingSession::chapterRequested, &session,
            [&] { shown.append(ReferenceLabel(session.CurrentReference())); });
    session.ShowBookTree();
    QTreeWidget& tree = *pane.Tree();
    QCOMPARE(tree.topLevelItemCount(), 66);
    QCOMPARE(tree.topLevelItem(18)->childCount(), 150);
    // Selecting the current chapter shows it from its first verse.
    QCOMPARE(tree.currentItem(), tree.topLevelItem(18)->child(22));
    QVERIFY(tree.topLevelItem(18)->isExpanded());
    QCOMPARE(shown, QStringList{"Ps 23:1"});
    // Another book's chapter: its book opens and the one before closes.
    tree.setCurrentItem(tree.topLevelItem(42)->child(2));
    QCOMPARE(shown, (QStringList{"Ps 23:1", "John 3:1"}));
    QVERIFY(tree.topLevelItem(42)->isExpanded());
    QVERIFY(!tree.topLevelItem(18)->isExpanded());
    QVERIFY(tree.toolTip().isEmpty());
}

void NavigationPaneTest::theHistoryAndTheHitsSelectTheirFirstEntry()
{
    ReadingSession session;
    NavigationPane pane(session, nullptr);
    session.AddToHistory(1001001);
    session.AddToHistory(43003016);
    session.ShowHistory();
    QCOMPARE(TopLabels(*pane.Tree()), (QStringList{"John 3:16", "Gen 1:1"}));
    QCOMPARE(pane.Tree()->currentItem()->text(0), QStringLiteral("John 3:16"));
    QCOMPARE(session.CurrentReference(), (Reference{43, 3, 16}));
    // Choosing another entry shows its verse.
    pane.Tree()->setCurrentItem(pane.Tree()->topLevelItem(1));
    QCOMPARE(session.CurrentReference(), (Reference{1, 1, 1}));
}

void NavigationPaneTest::noEntryIsCut_data()
{
    QTest::addColumn<QList<quint32>>("history");
    QTest::newRow("short references") << QList<quint32>{1001001, 19023001};
    QTest::newRow("long references")
        << QList<quint32>{5021015,  9018010,  9018011,  10012031, 12025029,
                          19119176, 19119175, 19119174, 19119173, 19119172};
}

// The pane asks for at least the width the window gives it by default, and
// for as much as the widest entry of the list needs in the pane's font.
void NavigationPaneTest::noEntryIsCut()
{
    QFETCH(QList<quint32>, history);
    ReadingSession session;
    NavigationPane pane(session, nullptr);
    int asked = 0;
    connect(&pane, &NavigationPane::widthNeeded, &pane, [&](int width) { asked = width; });
    for (auto code = history.crbegin(); code != history.crend(); ++code)
        session.AddToHistory(*code);
    session.ShowHistory();
    QCOMPARE(asked, pane.WidthNeeded());
    // Short enough for the scroll bar to take its room.
    pane.resize(asked, 100);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    const QTreeWidget& tree = *pane.Tree();
    QVERIFY(tree.verticalScrollBar()->isVisible() == (history.size() > 5));
    QCOMPARE(CutEntries(tree), QStringList());
}

QTEST_MAIN(NavigationPaneTest)
#include "navigationpane_test.moc"
