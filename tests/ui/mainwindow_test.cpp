/*
 * Starts the whole reader window against Bible modules and settings made for the test, works it
 * through its menus, tree, tabs and mouse clicks, and compares what it shows and saves with
 * expected values. A test that needs its own start writes the modules and settings first, as the
 * window takes them up when it is built. Verses travel as codes of book, chapter and verse, so
 * 43003016 is John 3:16. Tests of saving close the window inside a block and read the settings
 * file after it.
 */
#include "readerwindow.h"
#include "cutentries.h"

#include "core/settings/windowplacement.h"
#include "support/fixturemodules.h"
#include "textformat.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTreeWidget>

namespace {

// Gives an empty string when the file cannot be opened, so a check for a line in it fails there
// instead of crashing.
QString ReadSettingsFile(const QTemporaryDir& config)
{
    QFile file(config.filePath(QStringLiteral("Versora/Versora.ini")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Clicks the expand arrow of a book, as a person opens it without choosing it.
void ClickArrowOf(QTreeWidget& tree, QTreeWidgetItem* book)
{
    // The click below goes to a point of the viewport, so the row has to be scrolled into view
    // before its place is asked for.
    tree.scrollToItem(book);
    const QRect row = tree.visualItemRect(book);
    // The row's rectangle starts right of the indentation, and the arrow is drawn inside it. With
    // an indentation of 20 a top-level row starts at x 20 and the click lands at x 10, on the
    // arrow and not on the book's name.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(row.left() - tree.indentation() / 2, row.center().y()));
}

// Text for failure messages: QRect(50, 50, 640, 480) becomes "50,50 640x480".
QString RectText(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

// QTest runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot of the same name, which then runs once for each row.
class MainWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstStartShowsGenesisOneAtTheDefaultPlace()
    {
        StartedReader window;
        QCOMPARE(window.Frame().geometry(), QRect(50, 50, 640, 480));
        QCOMPARE(window.Frame().windowTitle(), QStringLiteral("Versora"));
        QVERIFY(window.ShownText().startsWith(QStringLiteral("Gen 1:1")));
        // The chapter shown at the start already counts as visited, so the history holds Genesis
        // 1:1 before the reader does anything.
        QCOMPARE(window.Session().History(), QList<quint32>{1001001});
        QCOMPARE(window.Navigation()->Tree()->topLevelItemCount(), 66);
        QVERIFY(window.errors.shown.isEmpty());
    }

    // The saved key 1002003 is Genesis 2:3. The chapter is taken from it and the verse is not, so
    // both the reference and the text start at 2:1.
    void aSavedKeyShowsItsChapterFromVerseOne()
    {
        // Declared before the window, so the modules and the settings folder outlive it: locals go
        // in the reverse order of their declaration.
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"));
        QTemporaryDir config;
        WriteSetting(config, "Misc", "key", QStringLiteral("1002003"));
        ReaderWindow window(config.path());
        QCOMPARE(window.Session().CurrentReference(), (Reference{1, 2, 1}));
        QVERIFY(window.ShownText().startsWith(QStringLiteral("Gen 2:1")));
    }

    void selectingABookExpandsItAloneAndShowsItsFirstChapter()
    {
        StartedReader window;
        QTreeWidget* tree = window.Navigation()->Tree();
        // Tree rows count from 0 and books from 1, so row 18 is book 19, the Psalms.
        QTreeWidgetItem* psalms = tree->topLevelItem(18);
        // Making the book current is the whole choice: the tree's signal expands it and sends the
        // session to its first chapter.
        tree->setCurrentItem(psalms);
        QCOMPARE(psalms->childCount(), 150);
        QVERIFY(psalms->isExpanded());
        QVERIFY(!tree->topLevelItem(0)->isExpanded());
        QCOMPARE(window.Session().CurrentReference(), (Reference{19, 1, 1}));
        QVERIFY(window.ShownText().startsWith(QStringLiteral("Ps 1:1")));
    }

    // As the platform's single-expand tree does: opening a book by its arrow
    // leaves the book of the chosen chapter open, and only a new choice
    // closes the book the choice left.
    void aBookOpenedByItsArrowStaysOpenBesideTheCurrentOne()
    {
        StartedReader window;
        QTreeWidget* tree = window.Navigation()->Tree();
        QTreeWidgetItem* exodus = tree->topLevelItem(1);
        QTreeWidgetItem* psalms = tree->topLevelItem(18);
        // Child 22 is chapter 23, as the chapters too count from 0 in the tree.
        tree->setCurrentItem(psalms->child(22));

        // The arrow changes what is expanded and nothing else; the current item and the session's
        // reference must stay at Psalm 23.
        ClickArrowOf(*tree, exodus);
        QVERIFY(exodus->isExpanded());
        QVERIFY(psalms->isExpanded());
        QCOMPARE(tree->currentItem(), psalms->child(22));
        QCOMPARE(window.Session().CurrentReference(), (Reference{19, 23, 1}));

        // This is a real choice, so now the book that was left closes.
        tree->setCurrentItem(exodus->child(2));
        QVERIFY(exodus->isExpanded());
        QVERIFY(!psalms->isExpanded());
        QCOMPARE(window.Session().CurrentReference(), (Reference{2, 3, 1}));
    }

    // Stepping back over a book's edge lands on verse 1 of the last chapter of the book before:
    // from Psalm 1 (19001001) to Job 42:1 (18042001). The last two rows have the same code on both
    // sides, as there is no chapter beyond the ends.
    void previousAndNextStepOverBookEdgesAndStopAtTheEnds_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<quint32>("from");
        QTest::addColumn<quint32>("to");
        // The blanks belong to the command's text, by which the test looks up the menu action.
        QTest::newRow("next from Genesis 50") << QStringLiteral(" >>> ") << 1050001u << 2001001u;
        QTest::newRow("previous from Exodus 1") << QStringLiteral(" <<< ") << 2001001u << 1050001u;
        QTest::newRow("previous from Psalm 1") << QStringLiteral(" <<< ") << 19001001u << 18042001u;
        QTest::newRow("next from Revelation 22") << QStringLiteral(" >>> ") << 66022001u << 66022001u;
        QTest::newRow("previous from Genesis 1") << QStringLiteral(" <<< ") << 1001001u << 1001001u;
    }

    void previousAndNextStepOverBookEdgesAndStopAtTheEnds()
    {
        QFETCH(QString, command);
        QFETCH(quint32, from);
        QFETCH(quint32, to);
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"));
        QTemporaryDir config;
        // The saved key is the way to the starting chapter, so no earlier step has touched the
        // session.
        WriteSetting(config, "Misc", "key", QString::number(from));
        ReaderWindow window(config.path());
        const QString before = window.ShownText();
        window.MenuAction(command)->trigger();
        QCOMPARE(EncodeVerseCode(window.Session().CurrentReference()), to);
        QVERIFY(window.ShownText().startsWith(ReferenceLabel(DecodeVerseCode(to))));
        // At either end the command must leave the text exactly as it was, and not merely show the
        // same chapter's start.
        if (from == to)
            QCOMPARE(window.ShownText(), before);
    }

    void nextMovesOnceAndAnotherTabShowsTheChapterFromItsOwnModule()
    {
        FixtureModules modules;
        // Both modules hold Genesis 2:1 in different words, so the text on a page tells which
        // module it was read from.
        modules.WriteBible(QStringLiteral("KJV"), {{1002001, "kjv words of genesis two"}});
        modules.WriteBible(QStringLiteral("WEB"), {{1002001, "web words of genesis two"}});
        QTemporaryDir config;
        ReaderWindow window(config.path());
        QCOMPARE(window.Translations()->count(), 2);
        QCOMPARE(window.Translations()->tabText(1), QStringLiteral("WEB"));
        window.MenuAction(QStringLiteral(" >>> "))->trigger();
        QCOMPARE(window.Session().CurrentReference(), (Reference{1, 2, 1}));
        QVERIFY(window.ShownText(0).contains(QStringLiteral("kjv words of genesis two")));
        // The step was made while the first tab was in front. The second must show the new chapter
        // once it is chosen, without moving the reference a second time.
        window.Translations()->setCurrentIndex(1);
        QCOMPARE(window.Session().CurrentReference(), (Reference{1, 2, 1}));
        QVERIFY(window.ShownText(1).contains(QStringLiteral("web words of genesis two")));
    }

    void aVerseClickMovesTheActiveVerseAndTheHistory()
    {
        StartedReader window;
        BiblePage* page = window.Page();
        const qint32 verse7 = FindInText(*page->TextView(), QStringLiteral("Gen 1:7"));
        // The label of verse 7 cannot stand at the very start of the text, so a position of 0 or
        // less means that it was not found where it belongs.
        QVERIFY(verse7 > 0);
        QTextCursor at(page->TextView()->document());
        // "Gen 1:7" has seven characters, so ten further on is inside the verse's words, past its
        // label.
        at.setPosition(verse7 + 10);
        // The handler is called directly with a point in the text view, taken from the place where
        // the caret would stand.
        page->OnVerseClick(page->TextView()->cursorRect(at).center());
        QCOMPARE(window.Session().CurrentReference(), (Reference{1, 1, 7}));
        QCOMPARE(window.Session().History().first(), 1001007u);
        // A cursor without a selection reports the format of the character before it, so it is set
        // one further to read the character at the position asked for.
        const auto colourAt = [page](qint32 position) {
            QTextCursor cursor(page->TextView()->document());
            cursor.setPosition(position + 1);
            return cursor.charFormat().foreground().color();
        };
        QCOMPARE(colourAt(verse7), ToQColor(window.SavedStyle().activeVerse));
        // Verse 1 was the active one until the click, so it must have gone back to the ordinary
        // verse colour.
        QCOMPARE(colourAt(0), ToQColor(window.SavedStyle().verseColour));
    }

    void aDoubleClickPicksTheWordAndLooksItUp()
    {
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"),
                           {{1001001, "In the beginning God created the heaven, and the earth."}});
        QTemporaryDir config;
        ReaderWindow window(config.path());
        BiblePage* page = window.Page();
        // The comma is part of the text searched for but must not be part of the word picked.
        // Three characters on, the click falls inside "heaven".
        const qint32 heaven = FindInText(*page->TextView(), QStringLiteral("heaven,"));
        QTextCursor at(page->TextView()->document());
        at.setPosition(heaven + 3);
        page->OnWordDoubleClick(page->TextView()->cursorRect(at).center());
        QCOMPARE(window.Session().LookupWord(), QStringLiteral("heaven"));
        QVERIFY(window.Lookup()->IsActivePage());
    }

    void historyIsShownOnlyWhenItHoldsSomething()
    {
        FixtureModules modules;
        {
            // Without a translation no chapter was shown.
            QTemporaryDir config;
            // The history is empty here, so the command must leave the book tree with its 66 books
            // in place.
            ReaderWindow window(config.path());
            window.MenuAction(QStringLiteral("&History"))->trigger();
            QCOMPARE(window.Navigation()->Tree()->topLevelItemCount(), 66);
        }
        modules.WriteBible(QStringLiteral("KJV"));
        QTemporaryDir config;
        ReaderWindow window(config.path());
        // Chapters 2 to 22 are 21 visits, more than the 20 entries the list keeps. The newest
        // stands first, so Genesis 22 is at the top and the oldest have dropped out.
        for (int chapter = 2; chapter <= 22; ++chapter)
            window.Session().ShowChapter({1, chapter, 1});
        window.MenuAction(QStringLiteral("&History"))->trigger();
        QCOMPARE(window.Navigation()->Tree()->topLevelItemCount(), 20);
        QCOMPARE(window.Navigation()->Tree()->topLevelItem(0)->text(0), QStringLiteral("Gen 22:1"));
        QVERIFY(Shows<HistoryList>(window.Session()));
    }

    void closingWritesPlacementFontSearchesKeyAndZoomInThatOrder()
    {
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"));
        QTemporaryDir config;
        {
            ReaderWindow window(config.path());
            window.Session().MakeVerseActive(43003016);
            window.Close();
        }
        // A fresh file takes its sections in the order of their first write;
        // the key then joins the section "Misc" that the placement opened.
        const QString text = ReadSettingsFile(config);
        // Starting at -1 lets the first text stand at position 0. A text that is missing also
        // gives -1, which is not greater than any earlier position, so one comparison checks both
        // presence and order.
        qsizetype previous = -1;
        for (const char* line : {"[Misc]\nWindowPos=", "key=43003016", "[Font]\nstrong=",
                                 "SearchHighLight=", "[Search]\n0=Jesus Nazareth", "6=Pharaoh",
                                 "[View]\nZoom=100"}) {
            const qsizetype position = text.indexOf(QLatin1String(line));
            QVERIFY2(position > previous, line);
            previous = position;
        }
        // The last four numbers are edges, not a size: left 50 and top 50, then right 50 + 640 =
        // 690 and bottom 50 + 480 = 530.
        QVERIFY(text.contains(QStringLiteral("WindowPos=0 1 -1 -1 -1 -1 50 50 690 530")));
    }

    void aSavedPlacementComesBackAndAShortOneIsIgnored_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QRect>("expected");
        // The saved right and bottom edges lie one past the last pixel, while the corners of a
        // QRect are inside it: 10 to 800 is 10 to 799, a width of 790.
        QTest::newRow("ten values") << QStringLiteral("0 1 0 0 -1 -1 10 10 800 600")
                                    << QRect(QPoint(10, 10), QPoint(799, 599));
        // The invalid rectangle marks a row whose saved value is not to be used.
        QTest::newRow("three values") << QStringLiteral("10 20 30") << QRect(); // ignored
    }

    void aSavedPlacementComesBackAndAShortOneIsIgnored()
    {
        QFETCH(QString, saved);
        QFETCH(QRect, expected);
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"));
        QTemporaryDir config;
        WriteSetting(config, "Misc", "WindowPos", saved);
        ReaderWindow window(config.path());
        if (expected.isValid())
            QCOMPARE(window.Frame().geometry(), expected);
        // Placed again from wherever it stands: an ignored value leaves it
        // there, neither moved nor given the default.
        const QRect elsewhere(70, 40, 660, 500);
        window.Frame().setGeometry(elsewhere);
        window.Frame().RestoreWindowPlacement();
        QCOMPARE(window.Frame().geometry(), expected.isValid() ? expected : elsewhere);
    }

    void aPlacementOffTheScreenComesBackOnItAndIsSavedSo_data()
    {
        // The saved values are two corners: -300 to 5000 makes 5300 each way, and 99999999999 is
        // more than a 32-bit integer can hold, whose largest value is 2147483647.
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QSize>("size"); // an invalid one: the screen's whole area
        QTest::newRow("absurd") << QStringLiteral(
                                       "0 1 -1 -1 -1 -1 -99999999 -99999999 99999999 99999999")
                                << QSize();
        QTest::newRow("5300 square at -300,-300")
            << QStringLiteral("0 1 -1 -1 -1 -1 -300 -300 5000 5000") << QSize();
        QTest::newRow("beyond 32 bits")
            << QStringLiteral("0 1 -1 -1 -1 -1 -99999999999 -99999999999 99999999999 99999999999")
            << QSize();
        // 640 by 480 fits on the screen, so this one keeps its size and is only moved.
        QTest::newRow("on a monitor that is gone")
            << QStringLiteral("0 1 -1 -1 -1 -1 3000 2000 3640 2480") << QSize(640, 480);
    }

    void aPlacementOffTheScreenComesBackOnItAndIsSavedSo()
    {
        QFETCH(QString, saved);
        QFETCH(QSize, size);
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"));
        QTemporaryDir config;
        WriteSetting(config, "Misc", "WindowPos", saved);
        QRect area;
        QRect normal;
        {
            // The screen's area and the frame's place are copied out while the window lives;
            // closing it then writes the placement that is read back below.
            ReaderWindow window(config.path());
            area = window.Frame().screen()->availableGeometry();
            normal = window.Frame().geometry();
            window.Close();
        }
        QVERIFY2(area.contains(normal),
                 qPrintable(RectText(normal) + QStringLiteral(" outside ") + RectText(area)));
        QCOMPARE(normal.size(), size.isValid() ? size : area.size());
        // The first section drops everything up to the setting's name, the second keeps the rest
        // of that line. Without the setting the line is empty.
        const QString line =
            ReadSettingsFile(config).section(QStringLiteral("WindowPos="), 1).section(u'\n', 0, 0);
        const std::optional<WindowPlacement> written = WindowPlacement::FromText(line);
        // Checked before the value is used in the next step, as a line that cannot be read leaves
        // the optional empty.
        QVERIFY2(written, qPrintable(line));
        QCOMPARE(written->normalPosition, normal);
    }

    void junkColourSettingsShowTheChapterInTheDefaultColours()
    {
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"),
                           {{1001001, "In the beginning \\cf3 <7225>\\cf2  God"}});
        // The codes switch colours and must not show. The one blank that ends a code goes with it,
        // so the second blank after \cf2 is what keeps "<7225>" and "God" apart.
        QTemporaryDir config;
        WriteSetting(config, "Font", "normal", QStringLiteral("}}}{{{\\cf999"));
        WriteSetting(config, "Font", "strong", QStringLiteral("}{\\red1"));
        WriteSetting(config, "Font", "verse", QStringLiteral("junk"));
        WriteSetting(config, "Font", "background", QStringLiteral("junk"));
        {
            ReaderWindow window(config.path());
            QVERIFY(window.ShownText().startsWith(
                QStringLiteral("Gen 1:1In the beginning <7225> God")));
            const RichTextView& control = *window.Page()->TextView();
            QCOMPARE(
                FormatAt(control, FindInText(control, QStringLiteral("<7225>")))
                    .foreground()
                    .color(),
                QColor(165, 42, 42));
            QCOMPARE(control.palette().color(QPalette::Base), QColor(Qt::white));
            window.Close();
        }
        // Closing replaces the junk, so the file now holds the colours the window really used. The
        // line end in each text makes sure nothing follows the value.
        const QString text = ReadSettingsFile(config);
        for (const char* line :
             {"normal=\\red0\\green0\\blue0\n", "strong=\\red165\\green42\\blue42\n",
              "verse=\\red0\\green0\\blue0\n", "background=\\red255\\green255\\blue255\n"})
            QVERIFY2(text.contains(QLatin1String(line)), line);
    }

    void theLayoutKeepsTheNavigationWidthAndGivesTheUpperViewTheHeight()
    {
        StartedReader window;
        window.Frame().resize(900, 700);
        QCOMPARE(window.Navigation()->width(), 105);
        // The lower part keeps a fixed share of 220 and the upper view gets the rest, measured
        // from the frame with its title bar and borders.
        QCOMPARE(window.Frame().UpperView()->height(), window.Frame().frameGeometry().height() - 220);
        QCOMPARE(window.Frame().minimumSize(), QSize(640, 480));
    }

    // The pane keeps its width for the book tree and widens for references
    // that would not fit in it, so none is cut.
    void noReferenceInTheNavigationPaneIsCut()
    {
        StartedReader window;
        window.Frame().resize(900, 700);
        window.Frame().show();
        // Whether an entry is cut depends on the laid out widths, so the window has to be on the
        // screen before they are measured.
        QVERIFY(QTest::qWaitForWindowExposed(&window.Frame()));
        for (const quint32 code : {9018010u, 5021015u, 10012031u, 12025029u, 19119176u, 9018011u})
            window.Session().AddToHistory(code);
        window.Session().ShowHistory();
        QVERIFY(window.Navigation()->width() >= 105);
        QCOMPARE(CutEntries(*window.Navigation()->Tree()), QStringList());
        // The book tree needs no more than the usual width, so the pane must give back what the
        // references took.
        window.Session().ShowBookTree();
        QCOMPARE(window.Navigation()->width(), 105);
    }

    void aDamagedModuleShowsTheErrorBoxAndTheWindowKeepsWorking()
    {
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"));
        modules.WriteBytes(QStringLiteral("WEB"), QByteArray("this is not a module at all"));
        QTemporaryDir config;
        ReaderWindow window(config.path());
        // The damaged module is reported while the window starts, although the tab in front
        // belongs to the other one.
        QCOMPARE(window.errors.shown.size(), 1);
        QVERIFY(window.errors.shown.first().startsWith(QStringLiteral("Versora|Run-time error `")));
        window.Translations()->setCurrentIndex(1);
        QCOMPARE(window.errors.shown.size(), 2); // the damaged page says so again when shown
        window.Translations()->setCurrentIndex(0);
        window.MenuAction(QStringLiteral(" >>> "))->trigger();
        QVERIFY(window.ShownText(0).startsWith(QStringLiteral("Gen 2:1")));
    }

    void noTranslationWithoutImporterNamesTheFolderAndTheCommand()
    {
        FixtureModules modules;
        QTemporaryDir config;
        // No module was written, and the importer's path leads nowhere, so the window can neither
        // show a text nor fetch one.
        ReaderWindow window(config.path(), QStringLiteral("/nonexistent/versora-import"));
        QVERIFY(!window.Translations());
        // Collects the labels anew at each call, because the message changes while the test waits.
        const auto shownText = [&window] {
            QStringList texts;
            for (const QLabel* label : window.Frame().UpperView()->findChildren<QLabel*>())
                texts << label->text();
            return texts.join(u'\n');
        };
        QVERIFY(shownText().contains(QStringLiteral("No Bible translation is installed.")));
        // The folder is compared in its escaped form, as the label's text is HTML.
        QVERIFY(shownText().contains(modules.Folder().toHtmlEscaped()));
        // The command to type may appear later than the first message, so this check repeats while
        // events are handled.
        QTRY_VERIFY(shownText().contains(QStringLiteral("versora-tool import")));
        QVERIFY(shownText().contains(QStringLiteral("/nonexistent/versora-import")));
    }

    void theMenuBarHoldsTheCommandsWithChapterStepsAtTheRight()
    {
        StartedReader window;
        QStringList menus;
        for (QAction* action : window.Frame().menuBar()->actions())
            menus << action->text();
        QCOMPARE(menus, (QStringList{"&File", "&Edit", "&View", "&Go", "&Study", "&Help"}));
        // The chapter steps sit in a second menu bar placed in the corner of the first. The cast
        // gives null for any other widget, which the next check catches before it is used.
        auto* corner = qobject_cast<QMenuBar*>(window.Frame().menuBar()->cornerWidget());
        QVERIFY(corner);
        QCOMPARE(corner->actions().size(), 2);
        QCOMPARE(corner->actions().at(0)->text(), QStringLiteral(" <<< "));
        QCOMPARE(corner->actions().at(1)->text(), QStringLiteral(" >>> "));
    }
};

// Makes the application object and runs the slots. The moc file is included below because the
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
