/*
 * Drives a complete reader window through its own widgets and checks what searching and word
 * lookup leave in the title, the tree, the page text and the session. A test first writes small
 * fixture modules or takes a ready-started reader, then types, clicks or double-clicks, and
 * finally reads the results back. The helpers at the top hold the shared verses and turn widgets
 * into plain lists that can be compared. Tests share no window or modules, so they can run in any
 * order. Within a test the order counts: modules are written before the window is constructed, and
 * settings are read after it has been closed.
 */
#include "readerwindow.h"
#include "textformat.h"

#include "core/settings/settings.h"
#include "core/style/stylesheet.h"
#include "core/scripture/canon.h"
#include "support/fixturemodules.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Gives the packed form of a reference, which keys the fixture verses and in which the session
// reports its hits. DecodeVerseCode turns it back where a label or a current reference is
// compared.
quint32 Code(qint32 book, qint32 chapter, qint32 verse)
{
    return EncodeVerseCode(Reference{book, chapter, verse});
}

// The three verses stand in ascending book order (1, 19, 40), which is also the order the tests
// expect the hits in. They lie in both testaments, so a search that stopped at one of them would
// come up short.
const quint32 GenesisLord = Code(1, 2, 4);
const quint32 PsalmLord = Code(19, 23, 1);
const quint32 MatthewLord = Code(40, 1, 20);

// A search for "lord" finds all three only if it ignores case and accepts part of a word: "LORD",
// "Lord" and "lordship". Changing this wording changes the hit count of 3 that several tests
// expect.
const FixtureVerses LordVerses = {
    {GenesisLord, FixtureVerse("the LORD God made the earth")},
    {PsalmLord, FixtureVerse("The Lord is my shepherd")},
    {MatthewLord, FixtureVerse("the angel of the lordship appeared")},
};

// The two ways to run a search, as a test's data rows.
void AddSearchWays()
{
    // The column name must stay the same as the variable in QFETCH(bool, withEnter), because Qt
    // Test looks the value up by that name at run time.
    QTest::addColumn<bool>("withEnter");
    QTest::newRow("Search button") << false;
    QTest::newRow("Enter in the search box") << true;
}

// Runs a search on text that is already in the box. The key press goes to the line edit inside the
// combo box, where the typing focus would be, and not to the combo box itself.
void PressSearch(SearchPage& page, bool withEnter)
{
    if (withEnter)
        QTest::keyClick(page.SearchTextBox()->lineEdit(), Qt::Key_Return);
    else
        QTest::mouseClick(page.SearchButton(), Qt::LeftButton);
}

// Replaces the edit text without choosing an entry from the list of recent searches, then uses the
// button. Tests for which the way of starting a search does not matter go through here.
void TypeAndSearch(SearchPage& page, const QString& text)
{
    page.SearchTextBox()->setEditText(text);
    QTest::mouseClick(page.SearchButton(), Qt::LeftButton);
}

// Reads the top level of the tree and nothing below it. For a plain hit list these are the hits
// themselves; for hits grouped by translation they are the headings, and the hits are children
// that must be read separately.
QStringList TreeLabels(const NavigationPane& navigation)
{
    QStringList labels;
    for (int i = 0; i < navigation.Tree()->topLevelItemCount(); ++i)
        labels.append(navigation.Tree()->topLevelItem(i)->text(0));
    return labels;
}

// Lists the drop-down entries from top to bottom. Text that is merely typed in the edit field is
// not an entry and does not appear here.
QStringList ComboItems(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items.append(box.itemText(i));
    return items;
}

// Takes the hits from the session and not from the tree, so a test can tell what was found apart
// from how it is listed.
QList<quint32> Hits(const ReaderWindow& window)
{
    return window.Session().Hits();
}

// Puts the session on the book tree before opening the chapter, so that a lookup test starts from
// ordinary reading and not from a list of hits.
void ShowChapterOf(ReaderWindow& window, quint32 code)
{
    window.Session().ShowBookTree();
    window.Session().ShowChapter(DecodeVerseCode(code));
}

} // namespace

// Qt Test runs the private slots as tests, and a slot with the suffix "_data" supplies the rows
// for the slot of the same name without it. Renaming one of a pair means renaming the other, or
// the rows no longer reach the test.
class SearchLookupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void searchingListsTheHitsAndShowsTheFirst_data()
    {
        AddSearchWays();
    }

    void searchingListsTheHitsAndShowsTheFirst()
    {
        QFETCH(bool, withEnter);
        StartedReader window(LordVerses);
        SearchPage& page = *window.Search();
        // The hit on "lordship" depends on partial matching, so the test first makes sure that
        // this is the setting a new window starts with. Without it the count below would be 2.
        QVERIFY(page.PartialMatchBox()->isChecked());
        page.SearchTextBox()->setEditText(QStringLiteral("lord"));
        PressSearch(page, withEnter);

        QCOMPARE(window.Frame().windowTitle(), QStringLiteral("Versora [3 Search Results]"));
        QCOMPARE(TreeLabels(*window.Navigation()),
                 (QStringList{ReferenceLabel(DecodeVerseCode(GenesisLord)),
                              ReferenceLabel(DecodeVerseCode(PsalmLord)),
                              ReferenceLabel(DecodeVerseCode(MatthewLord))}));
        QVERIFY(window.Session().CurrentReference() == DecodeVerseCode(GenesisLord));
        const RichTextView& control = *window.Page()->TextView();
        const qint32 word = FindInText(control, QStringLiteral("LORD God"));
        // The verse text comes after its reference label, so a real match cannot be at position 0.
        QVERIFY(word > 0);
        // The search was typed in lower case; the page must still show the verse with its own
        // capitals.
        QCOMPARE(control.Text().mid(word, 4), QStringLiteral("LORD"));
        const QTextCharFormat marked = FormatAt(control, word);
        QCOMPARE(marked.fontWeight(), int(QFont::Bold));
        QCOMPARE(marked.foreground().color(), ToQColor(window.SavedStyle().searchHighlight));
        // "LORD " is five characters long, so word + 5 is the G of "God". It must stay plain,
        // which shows that the mark ends with the matched word.
        QVERIFY(FormatAt(control, word + 5).fontWeight() < QFont::Bold);
        // Entry 0 is the most recent search, so running the search has also put its text into the
        // drop-down list.
        QCOMPARE(page.SearchTextBox()->itemText(0), QStringLiteral("lord"));
        QVERIFY(window.errors.shown.isEmpty());
    }

    // The search runs on the translation in front, whichever tab that is; a
    // hit chosen further down the list, and the chapter before it reached by
    // a step while the hits stay listed, show their words marked.
    void theSecondTranslationInFrontIsSearchedAndAnyHitOrStepShowsItsWordsMarked()
    {
        const quint32 genesis = Code(1, 3, 1);
        // The two psalms are neighbouring chapters and both hold a hit. One step back from the
        // second therefore lands on a page where marked words can be checked again.
        const quint32 firstPsalm = Code(19, 1, 1);
        const quint32 secondPsalm = Code(19, 2, 1);
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"), LordVerses);
        modules.WriteBible(QStringLiteral("WEB"), {{genesis, FixtureVerse("Yahweh God said")},
                                                   {firstPsalm, FixtureVerse("the law of Yahweh")},
                                                   {secondPsalm, FixtureVerse("against Yahweh")}});
        // Declared before the window so that it is destroyed after it: the window still has its
        // settings directory while it is being torn down.
        QTemporaryDir config;
        ReaderWindow window(config.path());
        const int web = 1;
        QCOMPARE(window.Translations()->tabText(web), QStringLiteral("WEB"));
        // The tab is brought to the front before the search. "Yahweh" does not occur in the KJV
        // fixture, so the three hits below can come from WEB alone.
        window.Translations()->setCurrentIndex(web);
        TypeAndSearch(*window.Search(), QStringLiteral("yahweh"));
        QCOMPARE(Hits(window), (QList<quint32>{genesis, firstPsalm, secondPsalm}));

        QTreeWidget& hits = *window.Navigation()->Tree();
        // The rows follow the order of the hits, so row 2 is the third one, Psalm 2:1. Making it
        // current is enough to open it.
        hits.setCurrentItem(hits.topLevelItem(2));
        QCOMPARE(EncodeVerseCode(window.Session().CurrentReference()), secondPsalm);
        // Tells whether the page shows the wanted chapter with its word in the highlight colour.
        // The label is tested first, because a marked "Yahweh" from the chapter shown before would
        // otherwise pass. This works because all three fixture verses are verse 1, whose label
        // opens the page text.
        const auto markedWordIn = [&](quint32 code) {
            const RichTextView& control = *window.Page(web)->TextView();
            if (!control.Text().startsWith(ReferenceLabel(DecodeVerseCode(code))))
                return false;
            const qint32 word = FindInText(control, QStringLiteral("Yahweh"));
            return word > 0
                && FormatAt(control, word).foreground().color()
                       == ToQColor(window.SavedStyle().searchHighlight);
        };
        QVERIFY(markedWordIn(secondPsalm));

        // The action is looked up by its exact text, spaces included. It steps from Psalm 2 to
        // Psalm 1.
        window.MenuAction(QStringLiteral(" <<< "))->trigger();
        // Stepping to another chapter must not replace the hit list with the book tree.
        QVERIFY(Shows<SearchHitsList>(window.Session()));
        QVERIFY(markedWordIn(firstPsalm));
        QVERIFY(window.errors.shown.isEmpty());
    }

    void aSearchWithoutHitsKeepsTheTree()
    {
        StartedReader window(LordVerses);
        // A first search with hits gives the tree something recognisable to keep: three rows, with
        // the first hit as the current reference.
        TypeAndSearch(*window.Search(), QStringLiteral("lord"));
        const QStringList tree = TreeLabels(*window.Navigation());
        QCOMPARE(tree.size(), 3);

        TypeAndSearch(*window.Search(), QStringLiteral("zebra"));
        // The title does report the failed search, although the tree and the reading position stay
        // as they were.
        QCOMPARE(window.Frame().windowTitle(), QStringLiteral("Versora [0 Search Results]"));
        QCOMPARE(TreeLabels(*window.Navigation()), tree);
        QVERIFY(window.Session().CurrentReference() == DecodeVerseCode(GenesisLord));
    }

    void aTextOfTwoCharactersDoesNothing()
    {
        StartedReader window(LordVerses);
        // Everything a search could change is recorded beforehand, and the same four things are
        // compared after the short text has been entered.
        const QString title = window.Frame().windowTitle();
        const QStringList recent = window.Session().RecentSearches();
        const QStringList tree = TreeLabels(*window.Navigation());
        const QString shown = window.ShownText();

        TypeAndSearch(*window.Search(), QStringLiteral("ab"));
        QCOMPARE(window.Frame().windowTitle(), title);
        QCOMPARE(window.Session().RecentSearches(), recent);
        QCOMPARE(TreeLabels(*window.Navigation()), tree);
        QCOMPARE(window.ShownText(), shown);
        // No search has run in this window yet, so the session must still have no hits at all.
        QCOMPARE(window.Session().Hits().size(), 0);
    }

    void aRepeatedSearchMovesToTheFrontAndIsSavedOnClose()
    {
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"), LordVerses);
        QTemporaryDir config;
        ReaderWindow window(config.path());
        SearchPage& page = *window.Search();
        // The list grows at the front: lord; shepherd, lord; earth, shepherd, lord. The second
        // "lord" moves the existing entry up and leaves lord, earth, shepherd.
        for (const char* text : {"lord", "shepherd", "earth", "lord"})
            TypeAndSearch(page, QString::fromUtf8(text));
        const QStringList front = {"lord", "earth", "shepherd"};
        // Just the first three entries are compared, so the box may hold others after them. The
        // count on the next line then makes sure that the older "lord" is not among those.
        QCOMPARE(ComboItems(*page.SearchTextBox()).mid(0, 3), front);
        QCOMPARE(ComboItems(*page.SearchTextBox()).count(QStringLiteral("lord")), 1);

        // The searches are expected in the settings file once the window has closed, so the file
        // is opened after this call and not before.
        window.Close();
        const Settings saved(SettingsFileIn(config));
        for (qsizetype i = 0; i < front.size(); ++i) {
            // Recent searches are stored under the keys "0", "1", "2" in their order in the list,
            // with the newest at "0".
            const QString key = QString::number(i);
            QCOMPARE(saved.ReadText({u"Search", key, {}}), front.at(i));
        }
    }

    void theOldTestamentPresetWithAnEarlierLastBook()
    {
        const QString cedar = QStringLiteral("a cedar tree");
        FixtureModules modules;
        // The same words stand in books 1, 19, 20 and 40, so the hits show exactly where the range
        // ends. Book 20 comes directly after Psalms and would reveal a range that is one book too
        // long.
        modules.WriteBible(QStringLiteral("KJV"), {{Code(1, 1, 1), FixtureVerse(cedar)},
                                                   {Code(19, 1, 1), FixtureVerse(cedar)},
                                                   {Code(20, 1, 1), FixtureVerse(cedar)},
                                                   {Code(40, 1, 1), FixtureVerse(cedar)}});
        QTemporaryDir config;
        ReaderWindow window(config.path());
        SearchPage& page = *window.Search();
        // Button 1 of the scope group fills both book lists, Genesis to Malachi. The last book is
        // changed afterwards, since a click on the preset would set it again.
        page.ScopeButtons()->button(1)->click();
        QCOMPARE(page.FromBookBox()->currentText(), QStringLiteral("Genesis"));
        QCOMPARE(page.ToBookBox()->currentText(), QStringLiteral("Malachi"));
        page.ToBookBox()->setCurrentIndex(page.ToBookBox()->findText(QStringLiteral("Psalms")));
        // The list counts from 0 and the books from 1, so Psalms, book 19, has index 18.
        QCOMPARE(page.ToBookBox()->currentIndex(), 18);

        TypeAndSearch(page, QStringLiteral("cedar"));
        // Proverbs lies inside the preset but past the chosen last book. Its absence shows that
        // the search follows the book lists and not the preset button.
        QCOMPARE(Hits(window), (QList<quint32>{Code(1, 1, 1), Code(19, 1, 1)}));
        QCOMPARE(window.Frame().windowTitle(), QStringLiteral("Versora [2 Search Results]"));
    }

    void aSearchThatCannotBeComposedIsReportedAndTheWindowGoesOn_data()
    {
        AddSearchWays();
    }

    // A book list that shows no book cannot bound the search: the person is
    // told, nothing of the search has happened, and the next search runs.
    void aSearchThatCannotBeComposedIsReportedAndTheWindowGoesOn()
    {
        QFETCH(bool, withEnter);
        StartedReader window(LordVerses);
        SearchPage& page = *window.Search();
        const QStringList recent = window.Session().RecentSearches();
        const QStringList tree = TreeLabels(*window.Navigation());
        // Types the text anew for each run and starts it in the way the data row asks for, so both
        // searches below differ in nothing but the book list.
        const auto search = [&] {
            page.SearchTextBox()->setEditText(QStringLiteral("lord"));
            PressSearch(page, withEnter);
        };

        // Index -1 leaves the combo box with no current entry, which is how it comes to show no
        // book.
        page.FromBookBox()->setCurrentIndex(-1);
        search();
        // The whole list of messages is compared, so a second message for the same failed search
        // would fail the test as well.
        QCOMPARE(window.errors.shown,
                 QStringList{"Versora|Run-time error `-2147418113 (8000ffff)'\n\n"
                             "Could not run the search: "
                             "the book lists must each show one of the 66 books."});
        // These checks come before the next search, which succeeds and changes all three.
        QCOMPARE(window.Session().RecentSearches(), recent);
        QCOMPARE(window.Session().Hits().size(), 0);
        QCOMPARE(TreeLabels(*window.Navigation()), tree);

        page.FromBookBox()->setCurrentIndex(0);
        search();
        QCOMPARE(Hits(window), (QList<quint32>{GenesisLord, PsalmLord, MatthewLord}));
        // The count is still the one message from the failed search; the successful one has added
        // none.
        QCOMPARE(window.errors.shown.size(), 1);
    }

    // Tab follows the page as it reads: the text and its button, how the
    // words match and where, then which books; Shift+Tab walks the same way back. As on
    // the platform, Tab stops once per radio group, at its checked button.
    void tabRunsThroughThePageAsItReads()
    {
        StartedReader window(LordVerses);
        SearchPage& page = *window.Search();
        window.Frame().activateWindow();
        // Qt reports a focus widget only while one of the application's windows is active. Without
        // this wait focusWidget() could be null, and the walk would send its keys to nothing.
        QVERIFY(QTest::qWaitForWindowActive(&window.Frame()));
        // Each radio group appears once, with its button 0, which is the checked one in a new
        // window. If another button were checked, Tab would stop there and this list would no
        // longer fit.
        const QList<QWidget*> reading = {
            page.SearchTextBox(),           page.SearchButton(),
            page.ModeButtons()->button(0),  page.PartialMatchBox(),
            page.InNotesBox(),              page.ScopeButtons()->button(0),
            page.FromBookBox(),             page.ToBookBox(),
        };
        // Notes the focused widget first and presses the key afterwards, so the start widget is
        // the first entry. Eight stops take eight key presses; where the last one leads is not
        // recorded.
        const auto walk = [&](QWidget* start, Qt::KeyboardModifiers modifiers) {
            start->setFocus(Qt::TabFocusReason);
            QList<QWidget*> reached;
            for (qsizetype i = 0; i < reading.size(); ++i) {
                reached.append(QApplication::focusWidget());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            }
            return reached;
        };

        QCOMPARE(walk(reading.first(), Qt::NoModifier), reading);
        // The same list reversed, so that a change to the reading order has to be made in one
        // place.
        QList<QWidget*> backwards(reading.rbegin(), reading.rend());
        QCOMPARE(walk(reading.last(), Qt::ShiftModifier), backwards);
    }

    void aStrongsNumberOpensTheLexiconOfTheTestament_data()
    {
        QTest::addColumn<quint32>("verse");
        QTest::addColumn<QString>("entry");
        // Malachi is book 39 and Matthew book 40, the two sides of the border between the
        // testaments. Both verses carry the number 430, so nothing but the book can decide which
        // lexicon answers.
        QTest::newRow("Malachi: Hebrew") << Code(39, 1, 2) << "'elohiym: gods";
        QTest::newRow("Matthew: Greek") << Code(40, 1, 2) << "anechomai: to endure";
    }

    void aStrongsNumberOpensTheLexiconOfTheTestament()
    {
        QFETCH(quint32, verse);
        QFETCH(QString, entry);
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"), {{verse, FixtureVerse("God \\cf3 <430>\\cf2  said")}});
        // In RTF a single space after a control word ends that word and is not text. Of the two
        // spaces after \cf2 the first is used up and the second is shown, which is why the entry
        // reads "430 'elohiym: gods" with one space.
        modules.WriteLexicon(QStringLiteral("Hebrew"), {{430, "\\cf1\\b 430\\b0\\cf2  'elohiym: gods"}});
        modules.WriteLexicon(QStringLiteral("Greek"), {{430, "\\cf1\\b 430\\b0\\cf2  anechomai: to endure"}});
        QTemporaryDir config;
        ReaderWindow window(config.path());
        ShowChapterOf(window, verse);
        QVERIFY(window.DoubleClickWord(QStringLiteral("<430>")));

        QCOMPARE(window.Lookup()->Text()->Text(), QStringLiteral("430 ") + entry);
        // The double click must also bring the lookup page to the front of the lower pane, not
        // merely fill it.
        QCOMPARE(window.Bottom()->currentWidget(), window.Lookup());
        QVERIFY(window.errors.shown.isEmpty());
    }

    // "Find all occurrences" under a lexicon entry lists every verse the
    // number tags in the lexicon of the book being read, marks the words
    // that carry it and tells the hits per book over the list.
    void findAllOccurrencesSearchesTheLookedUpNumber()
    {
        const quint32 malachi = Code(39, 1, 2);
        // Matthew carries the same 430, but there the number belongs to the Greek lexicon. It is
        // in the fixture to show that a search started from Malachi leaves it out.
        const quint32 matthew = Code(40, 1, 2);
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"),
                           {{malachi, FixtureVerse("said \\cf3 <559>\\cf2  God \\cf3 <430>\\cf2  to")},
                            {matthew, FixtureVerse("endured \\cf3 <430>\\cf2  long")}});
        modules.WriteLexicon(QStringLiteral("Hebrew"), {{430, "\\cf1\\b 430\\b0\\cf2  'elohiym"}});
        QTemporaryDir config;
        ReaderWindow window(config.path());
        QPushButton& find = *window.Lookup()->FindOccurrencesButton();
        ShowChapterOf(window, malachi);
        // An ordinary word is looked up first: it has no number to search for, so the button must
        // stay hidden until "<430>" is clicked.
        QVERIFY(window.DoubleClickWord(QStringLiteral("said")));
        // isHidden() asks about the button itself. isVisible() would also be false whenever a
        // parent is not on screen, and so could not tell the two states apart.
        QVERIFY(find.isHidden());
        QVERIFY(window.DoubleClickWord(QStringLiteral("<430>")));
        QVERIFY(!find.isHidden());
        QTest::mouseClick(&find, Qt::LeftButton);

        QCOMPARE(Hits(window), QList<quint32>{malachi});
        QCOMPARE(window.Navigation()->Tree()->toolTip(), QStringLiteral("1 hit in 1 book\nMal 1"));
        const RichTextView& control = *window.Page()->TextView();
        const qint32 word = FindInText(control, QStringLiteral("God <430>"));
        QVERIFY(word > 0);
        QCOMPARE(FormatAt(control, word).fontWeight(), int(QFont::Bold));
        QCOMPARE(FormatAt(control, word).foreground().color(),
                 ToQColor(window.SavedStyle().searchHighlight));
        // The page reads "said <559> God <430> to". word - 2 is the ">" of the number before, and
        // word + 5 is the "4" inside "<430>". Both must be plain, so the mark covers "God" and
        // neither of the numbers around it.
        QVERIFY(FormatAt(control, word - 2).fontWeight() < QFont::Bold);
        QVERIFY(FormatAt(control, word + 5).fontWeight() < QFont::Bold);
        QVERIFY(window.errors.shown.isEmpty());
    }

    // The verse comes from the module the reader opened last: that of the
    // last translation page whose module opened.
    void aCrossReferenceShowsThatVerseFromTheLastModuleThatOpened_data()
    {
        QTest::addColumn<bool>("lastOneSound");
        QTest::newRow("the last translation") << true;
        QTest::newRow("the one before a damaged last") << false;
    }

    void aCrossReferenceShowsThatVerseFromTheLastModuleThatOpened()
    {
        QFETCH(bool, lastOneSound);
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"),
                           {{Code(1, 1, 2), FixtureVerse("see \\{Gen-3-16\\} there")},
                            {Code(1, 3, 16), FixtureVerse("Unto the woman he said")}});
        if (lastOneSound)
            modules.WriteBible(QStringLiteral("WEB"), {{Code(1, 3, 16), FixtureVerse("web words")}});
        else
            modules.WriteBytes(QStringLiteral("WEB"), QByteArray("not a module"));
        QTemporaryDir config;
        ReaderWindow window(config.path());
        ShowChapterOf(window, Code(1, 1, 2));
        QVERIFY(window.ShownText().contains(QStringLiteral("{Gen-3-16}")));
        QVERIFY(window.DoubleClickWord(QStringLiteral("Gen-3-16")));

        // The click lands on the text inside the braces, but the session keeps the reference with
        // its braces, as it stands in the verse.
        QCOMPARE(window.Session().LookupWord(), QStringLiteral("{Gen-3-16}"));
        // The label and the words of the verse follow each other without a space in the plain
        // text.
        const QString expected = lastOneSound ? QStringLiteral("Gen 3:16web words")
                                              : QStringLiteral("Gen 3:16Unto the woman he said");
        QCOMPARE(window.Lookup()->Text()->Text(), expected);
    }

    void aPlainWordShowsTheDictionaryEntry()
    {
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"), {{Code(1, 1, 2), FixtureVerse("the shepherd came")}});
        // The headword has a capital and the clicked word has none, so the entry is found only if
        // the lookup ignores case.
        modules.WriteDictionary(QStringLiteral("Easton"), {{"Shepherd", "one who tends sheep"}});
        QTemporaryDir config;
        ReaderWindow window(config.path());
        ShowChapterOf(window, Code(1, 1, 2));
        QVERIFY(window.DoubleClickWord(QStringLiteral("shepherd")));

        const RichTextView& control = *window.Lookup()->Text();
        QCOMPARE(control.Text(), QStringLiteral("Shepherd one who tends sheep"));
        // The entry starts with its headword, so position 0 is bold and in the verse colour.
        // "Tends", further on, stands for the body in the normal style.
        const QTextCharFormat headword = FormatAt(control, 0);
        QCOMPARE(headword.fontWeight(), int(QFont::Bold));
        // This colour is kept in the style as RTF text and has to be parsed first, unlike
        // searchHighlight, which is converted directly.
        QCOMPARE(headword.foreground().color(), ToQColor(ParseRtfColour(window.SavedStyle().verse)));
        const QTextCharFormat text =
            FormatAt(control, FindInText(control, QStringLiteral("tends")));
        QVERIFY(text.fontWeight() < QFont::Bold);
        QCOMPARE(text.foreground().color(), ToQColor(ParseRtfColour(window.SavedStyle().normal)));
    }

    // A further dictionary (Nave's topics) is offered after the built-in
    // ones, and a cross reference in its entry leads on to the verse.
    void aCrossReferenceInAnEntryIsFollowedByADoubleClick()
    {
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"),
                           {{Code(1, 1, 2), FixtureVerse("the first man Adam")},
                            {Code(1, 3, 16), FixtureVerse("Unto the woman he said")}});
        modules.WriteDictionary(QStringLiteral("Smith"), {{"Eve", "the first woman"}});
        // "\\{" and "\\}" in the source are escaped RTF braces, which appear as plain braces;
        // unescaped, they would open and close a group.
        modules.WriteDictionary(QStringLiteral("Naves"),
                                {{"ADAM", "\\cf2 Creation of \\cf5 \\{Gen-3-16\\}\\cf2 ; see EVE"}});
        // The long name is the name offered in the menu. Two single quotes inside an SQL string
        // stand for one, so "Nave''s" is stored as "Nave's".
        QCOMPARE(modules.Execute(QStringLiteral("Naves"),
                                 QStringLiteral("INSERT INTO ModuleInfo VALUES('LongName', "
                                                "'Nave''s Topical Bible')")),
                 QString());
        QTemporaryDir config;
        ReaderWindow window(config.path());
        WordLookup& lookup = window.Lookup()->Lookup();
        QCOMPARE(lookup.DictionaryMenuItems(),
                 (QStringList{"Smith's Bible Dictionary", "Nave's Topical Bible"}));
        // Smith is entry 0 and has no article on Adam, so Naves, entry 1, must be chosen before
        // the word is clicked.
        lookup.ChooseDictionary(1);
        ShowChapterOf(window, Code(1, 1, 2));
        QVERIFY(window.DoubleClickWord(QStringLiteral("Adam")));
        QCOMPARE(window.Lookup()->Text()->Text(), QStringLiteral("ADAM Creation of {Gen-3-16}; see EVE"));

        // This double click goes to the lookup page, not to the page with the chapter. The entry
        // found by the first lookup is the starting point of the second.
        QVERIFY(window.DoubleClickLookupWord(QStringLiteral("Gen-3-16")));
        QCOMPARE(window.Session().LookupWord(), QStringLiteral("{Gen-3-16}"));
        QCOMPARE(window.Lookup()->Text()->Text(), QStringLiteral("Gen 3:16Unto the woman he said"));
        QVERIFY(window.errors.shown.isEmpty());
    }

    // Every translation has its page, however many there are: the ten of the
    // list in its order, then the further ones by code.
    // With "All Translations" ticked every translation is searched: the pane
    // lists each one's hits under its code and count in the order of the
    // tabs, the caption counts them together, and the first is shown; a hit
    // chosen in the second group brings that translation's tab to the front
    // with the verse active and the search words marked. A translation
    // without hits keeps its heading, which cannot be chosen.
    void allTranslationsListsTheHitsGroupedAndAHitShowsItsTranslation()
    {
        // WEB has no "Lord" in Psalm 23, where KJV has it, and has it in Romans instead. The
        // groups thus differ in verse as well as number: 3 for KJV, 1 for WEB and 0 for SpaRV,
        // together the 4 in the title.
        const quint32 romans = Code(45, 10, 9);
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"), LordVerses);
        modules.WriteBible(QStringLiteral("WEB"),
                           {{PsalmLord, FixtureVerse("Yahweh is my shepherd")},
                            {romans, FixtureVerse("confess with your mouth that Jesus is Lord")}});
        modules.WriteBible(QStringLiteral("SpaRV"),
                           {{PsalmLord, FixtureVerse("Jehová es mi pastor")}});
        QTemporaryDir config;
        ReaderWindow window(config.path());
        SearchPage& page = *window.Search();
        QVERIFY(!page.AllTranslationsBox()->isChecked());
        page.AllTranslationsBox()->click();
        TypeAndSearch(page, QStringLiteral("lord"));

        QCOMPARE(window.Frame().windowTitle(), QStringLiteral("Versora [4 Search Results]"));
        QTreeWidget& tree = *window.Navigation()->Tree();
        QCOMPARE(TreeLabels(*window.Navigation()),
                 (QStringList{"KJV (3)", "WEB (1)", "SpaRV (0)"}));
        QCOMPARE(tree.topLevelItem(0)->childCount(), 3);
        QCOMPARE(tree.topLevelItem(1)->child(0)->text(0), ReferenceLabel(DecodeVerseCode(romans)));
        // Without any flags the heading is neither enabled nor selectable.
        QCOMPARE(tree.topLevelItem(2)->flags(), Qt::NoItemFlags);
        // The current row is the first hit, a child of the first group, and not the group's
        // heading.
        QCOMPARE(tree.currentItem(), tree.topLevelItem(0)->child(0));
        QCOMPARE(window.Translations()->currentIndex(), 0);
        QVERIFY(window.Session().CurrentReference() == DecodeVerseCode(GenesisLord));

        const int web = 1;
        tree.setCurrentItem(tree.topLevelItem(1)->child(0));
        // The visible tab and the front index held by the session must move together; the next
        // line checks the second of them.
        QCOMPARE(window.Translations()->currentIndex(), web);
        QCOMPARE(window.Session().Texts().FrontIndex(), web);
        QVERIFY(window.Session().CurrentReference() == DecodeVerseCode(romans));
        const RichTextView& control = *window.Page(web)->TextView();
        const qint32 label = FindInText(control, ReferenceLabel(DecodeVerseCode(romans)));
        // The label may open the page text, so 0 is allowed here. The word must then come after
        // it, which ties the marked "Lord" to the label of the active verse.
        QVERIFY(label >= 0);
        QCOMPARE(FormatAt(control, label).foreground().color(),
                 ToQColor(window.SavedStyle().activeVerse));
        const qint32 word = FindInText(control, QStringLiteral("Lord"));
        QVERIFY(word > label);
        QCOMPARE(FormatAt(control, word).fontWeight(), int(QFont::Bold));
        QCOMPARE(FormatAt(control, word).foreground().color(),
                 ToQColor(window.SavedStyle().searchHighlight));
        QVERIFY(window.errors.shown.isEmpty());
    }

    // "All Translations" is read last, under the book lists, and Tab comes
    // to it last.
    void tabReachesAllTranslationsAfterTheBookLists()
    {
        StartedReader window(LordVerses);
        SearchPage& page = *window.Search();
        window.Frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window.Frame()));
        // Starts at the last book list, because the full walk through the page ends there and does
        // not record the stop that follows.
        page.ToBookBox()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(page.ToBookBox(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page.AllTranslationsBox());
        QTest::keyClick(page.AllTranslationsBox(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), page.ToBookBox());
    }

    // The notes are one list whatever the translation: while they are
    // searched, "All Translations" rests, and it is kept for the next search
    // of the text, which lists one translation's hits again once it is off.
    void allTranslationsRestsWhileTheNotesAreSearched()
    {
        StartedReader window(LordVerses);
        SearchPage& page = *window.Search();
        page.AllTranslationsBox()->click();
        // The first click on the notes box turns the notes on and disables "All Translations"; the
        // second turns them off again. The tick must survive both, since disabling a check box
        // does not clear it.
        page.InNotesBox()->click();
        QVERIFY(!page.AllTranslationsBox()->isEnabled());
        page.InNotesBox()->click();
        QVERIFY(page.AllTranslationsBox()->isEnabled());
        QVERIFY(page.AllTranslationsBox()->isChecked());
        TypeAndSearch(page, QStringLiteral("lord"));
        QVERIFY(Shows<TranslationHitsList>(window.Session()));
        page.AllTranslationsBox()->click();
        TypeAndSearch(page, QStringLiteral("lord"));
        QVERIFY(Shows<SearchHitsList>(window.Session()));
        // Three rows at the top level are the hits themselves. Grouped by translation, they would
        // sit one level lower, under a heading.
        QCOMPARE(TreeLabels(*window.Navigation()).size(), 3);
    }

    void everyTranslationHasItsPageInCatalogueOrder()
    {
        FixtureModules modules;
        QStringList expected;
        for (const ModuleListEntry& translation : TranslationList) {
            // No verses are passed, so the module gets generated text. GeneratedWords gives the
            // same text for a verse further down.
            modules.WriteBible(translation.code.toString());
            expected.append(translation.code.toString());
        }
        // SpaRV is written before Alt on purpose: the expected order, Alt and then SpaRV, must
        // come from the codes and not from the order of writing.
        modules.WriteBible(QStringLiteral("SpaRV"));
        modules.WriteBible(QStringLiteral("Alt"));
        expected += QStringList{"Alt", "SpaRV"};
        QTemporaryDir config;
        ReaderWindow window(config.path());
        QStringList tabs;
        for (int i = 0; i < window.Translations()->count(); ++i)
            tabs.append(window.Translations()->tabText(i));
        QCOMPARE(tabs, expected);
        // Ten listed translations take the indices 0 to 9, Alt is 10 and SpaRV 11. The last page
        // is the one opened, to show that a further translation is read like the listed ones.
        QVERIFY(window.Page(11) != nullptr);
        window.Translations()->setCurrentIndex(11);
        window.Session().ShowChapter(Reference{1, 1, 1});
        QVERIFY(window.ShownText(11).contains(FixtureModules::GeneratedWords(Code(1, 1, 1))));
        QVERIFY(window.errors.shown.isEmpty());
    }

    void theDictionaryMenuListsAndSwitches()
    {
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"), {{Code(1, 1, 2), FixtureVerse("by grace abounds")}});
        // All three dictionaries have an entry "Grace" and differ in its text alone, so the entry
        // shown tells which dictionary was asked.
        modules.WriteDictionary(QStringLiteral("Easton"), {{"Grace", "from easton"}});
        modules.WriteDictionary(QStringLiteral("KJVD"), {{"Grace", "from kjvd"}});
        modules.WriteDictionary(QStringLiteral("Smith"), {{"Grace", "from smith"}});
        QTemporaryDir config;
        ReaderWindow window(config.path());
        WordLookup& lookup = window.Lookup()->Lookup();
        QCOMPARE(lookup.DictionaryMenuItems(),
                 (QStringList{"Easton Bible Dictionary", "King James Bible Dictionary",
                              "Smith's Bible Dictionary"}));
        ShowChapterOf(window, Code(1, 1, 2));
        QVERIFY(window.DoubleClickWord(QStringLiteral("grace")));
        // Nothing has been chosen yet, so the answer comes from the first dictionary in the menu.
        QCOMPARE(window.Lookup()->Text()->Text(), QStringLiteral("Grace from easton"));

        lookup.ChooseDictionary(2);
        QCOMPARE(lookup.CurrentDictionary(), 2);
        // The word is clicked again after the switch, so the check concerns a new lookup and not
        // whether the entry already shown changes by itself.
        QVERIFY(window.DoubleClickWord(QStringLiteral("grace")));
        QCOMPARE(window.Lookup()->Text()->Text(), QStringLiteral("Grace from smith"));
    }
};

// Supplies main() with the application object that widgets need before they can be created. The
// include after it is required because the class with Q_OBJECT is declared in a source file and
// not in a header; without it the meta-object code would be missing at link time.
QTEST_MAIN(SearchLookupTest)
#include "searchlookup_test.moc"
