/*
 * Drives the side by side view of the reader window through its menu items, keys and mouse, and
 * checks the columns against the session and the translation tabs. A fixture installs three small
 * translations, one of them with a gap, and wraps the window with helpers that find a verse's
 * cell, its text and its painted colour in the table. Most tests open a chapter in the session
 * first and then trigger the view, because the columns page is not there before the view is first
 * shown. The session's current verse is the shared state: clicks and steps change it, and the
 * columns or the tabs are then checked to follow.
 */
#include "readerwindow.h"
#include "desktoppalette.h"

#include "ui/controls/versetable.h"
#include "ui/pages/sidebysidepage.h"
#include "ui/window/translationchoicedialog.h"
#include "core/scripture/canon.h"
#include "core/style/colourscheme.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QPushButton>
#include <QTextTable>
#include <QTimer>

namespace {

constexpr Reference John3Verse1{43, 3, 1};

// Gives the code of a verse in John 3; John3(2) is 43003002.
quint32 John3(qint32 verse)
{
    return EncodeVerseCode({43, 3, verse});
}

// KJV, WEB and BBE in that tab order. WEB has no words for John 3:2 (its
// slot holds the label alone, as an import leaves a verse the source
// lacks) and its own for John 3:3.
struct ThreeTranslationFiles {
    // The order of the calls sets the translation indexes used throughout: 0 for KJV, 1 for WEB
    // and 2 for BBE. The map given for WEB replaces the words of single verses, and an empty
    // string leaves a verse without words.
    ThreeTranslationFiles()
    {
        modules.WriteBible(QStringLiteral("KJV"));
        modules.WriteBible(QStringLiteral("WEB"),
                           {{John3(2), ""}, {John3(3), "Jesus answered him"}});
        modules.WriteBible(QStringLiteral("BBE"));
    }

    FixtureModules modules;
    QTemporaryDir config;
};

// The order of the bases matters: the files are built first, so the modules and the config folder
// exist when the window starts, and they are destroyed after it.
class ThreeTranslationReader : public ThreeTranslationFiles, public ReaderWindow {
public:
    ThreeTranslationReader() : ReaderWindow(config.path()) {}

    [[nodiscard]] QAction* SideBySideItem() const
    {
        // The ampersand that marks the shortcut letter is part of the text looked up, so it has to
        // match the menu exactly.
        return MenuAction(QStringLiteral("Sid&e by Side"));
    }
    // Null until the view has been shown, so the helpers below that go through it may be called
    // only after the item was triggered.
    [[nodiscard]] SideBySidePage* Columns() const { return Frame().UpperView()->SideBySide(); }
    [[nodiscard]] RichTextView& ColumnsText() const { return *Columns()->TextView(); }

    // Where the verse's cell of the column begins; -1 when it is empty.
    [[nodiscard]] qint32 Cell(quint32 code, qsizetype column) const
    {
        // The value -1 is no valid document position, so tests that aim at a cell's text must pick
        // a cell that has some.
        return Columns()->CellStart(code, column).value_or(-1);
    }
    // The text of the verse's cell of the column, as shown.
    [[nodiscard]] QString CellText(quint32 code, qsizetype column) const
    {
        const QTextTable* table = VerseTableOf(*ColumnsText().document());
        // The verse must be among the rows shown, since the result of the search is used as it is.
        // It is taken by reference on purpose: the next step works out the row number from its
        // address.
        const AlignedRow& row = *std::find_if(
            Columns()->Rows().cbegin(), Columns()->Rows().cend(),
            [code](const AlignedRow& aligned) { return aligned.code == code; });
        // The table has heading rows above the verses, which Rows() does not count; the first
        // verse is therefore at table row HeadingRows.
        const int index = int(&row - Columns()->Rows().constData()) + HeadingRows;
        const QTextTableCell cell = table->cellAt(index, int(column));
        // Document positions serve directly as offsets into the view's text, so a cell from
        // position 40 to 52 gives 12 characters. An empty cell has equal ends and gives an empty
        // string.
        return ColumnsText().Text().sliced(cell.firstPosition(),
                                           cell.lastPosition() - cell.firstPosition());
    }
    // The colour the verse's label in the column is painted in: its own, or
    // that of a selection painted over it.
    [[nodiscard]] QColor LabelColour(quint32 code, qsizetype column) const
    {
        const qint32 label = Cell(code, column);
        QColor colour = FormatAt(ColumnsText(), label).foreground().color();
        // A later selection overrides an earlier one, as the loop keeps the last match. The end of
        // a selection is exclusive, so one that stops right at the label does not colour it.
        for (const QTextEdit::ExtraSelection& painted : ColumnsText().extraSelections()) {
            if (painted.cursor.selectionStart() <= label && label < painted.cursor.selectionEnd())
                colour = painted.format.foreground().color();
        }
        return colour;
    }
};

// Ticks exactly these boxes of the Choose Translations dialog when it opens,
// and says whether OK could be pressed with a single box ticked.
void ChooseInDialog(QList<bool> ticks, bool* okWithOne)
{
    // Must be called before the menu item is triggered: the modal dialog holds up that call until
    // it closes, and the timer fires inside the dialog's own event loop. okWithOne is written
    // then, so it has to live until the dialog is done.
    QTimer::singleShot(0, [ticks, okWithOne] {
        auto* dialog = qobject_cast<TranslationChoiceDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // Cleared first, because the dialog may open with boxes already ticked and the check below
        // needs exactly one.
        for (QCheckBox* box : dialog->Boxes())
            box->setChecked(false);
        dialog->Boxes().at(0)->setChecked(true);
        *okWithOne = dialog->OkButton()->isEnabled();
        // The list may not be longer than the number of boxes. Entries are set both ways, so the
        // box ticked for the check above is cleared again if the list says so.
        for (qsizetype i = 0; i < ticks.size(); ++i)
            dialog->Boxes().at(i)->setChecked(ticks.at(i));
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    });
}

} // namespace

class SideBySideTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Uses the gap at John 3:2 in WEB to show that rows are matched by verse code: if the columns
    // were filled by position, WEB's 3:3 would slip up beside KJV's 3:2.
    void theColumnsAlignByVerseCodeAndALackingVerseLeavesItsCellEmpty()
    {
        ThreeTranslationReader window;
        window.Session().ShowChapter(John3Verse1);
        window.SideBySideItem()->trigger();
        QVERIFY(window.SideBySideItem()->isChecked());
        QVERIFY(window.Columns()->isVisible());
        QVERIFY(!window.Translations()->isVisible());
        // The first two installed, until others are chosen.
        QCOMPARE(window.Columns()->Translations(), (QList<qsizetype>{0, 1}));
        // John 3 has 36 verses, and the one that WEB lacks still has its row.
        QCOMPARE(window.Columns()->Rows().size(), 36);

        QCOMPARE(window.Cell(John3(2), 1), -1);
        QVERIFY(window.CellText(John3(2), 1).isEmpty());
        QVERIFY(window.CellText(John3(2), 0).startsWith(ReferenceLabel({43, 3, 2})));
        // The verse after the gap stands in its own row in both columns.
        QCOMPARE(window.CellText(John3(3), 0),
                 FixtureModules::VerseText(John3(3), FixtureModules::GeneratedWords(John3(3)))
                     .remove(QStringLiteral("\\cf1 "))
                     .remove(QStringLiteral("\\cf2 ")));
        QVERIFY(window.CellText(John3(3), 1).endsWith(QStringLiteral("Jesus answered him")));
        // Gives the height at which a column's cell for John 3:3 is painted; equal values mean
        // that the two cells share a line on the screen.
        const auto top = [&](qsizetype column) {
            QTextCursor at(window.ColumnsText().document());
            at.setPosition(window.Cell(John3(3), column));
            return window.ColumnsText().cursorRect(at).top();
        };
        QCOMPARE(top(1), top(0));
        // The table's text runs row by row and from left to right, so the second column's cell
        // comes later in the document.
        QVERIFY(window.Cell(John3(3), 1) > window.Cell(John3(3), 0));
        // A word is picked where it stands in its cell.
        RichTextView& text = window.ColumnsText();
        const qint32 answered = FindInText(text, QStringLiteral("answered"));
        // Makes sure that the word found is the one in WEB's cell and not an earlier one elsewhere
        // in the chapter.
        QVERIFY(answered > window.Cell(John3(3), 1));
        // Two characters past the start lies within the word, so the pick has to find both of its
        // ends.
        window.Columns()->OnWordDoubleClick(PointAt(text, answered + 2));
        QCOMPARE(window.Session().LookupWord(), QStringLiteral("answered"));
    }

    // Follows a click from the second column to the session and back to the label colours of both
    // columns.
    void aClickInTheSecondColumnMakesThatVerseActiveInEveryColumn()
    {
        ThreeTranslationReader window;
        window.Session().ShowChapter(John3Verse1);
        window.SideBySideItem()->trigger();
        const QColor active = ToQColor(window.Session().Look().Shown().activeVerse);
        const QColor label = ToQColor(window.Session().Look().Shown().verseColour);
        // The verse the chapter was opened at is already marked, so the colour checks after the
        // click show a real change.
        QCOMPARE(window.LabelColour(John3(1), 1), active);

        RichTextView& text = window.ColumnsText();
        QTest::mouseClick(text.viewport(), Qt::LeftButton, {},
                          PointAt(text, window.Cell(John3(5), 1) + 12));
        QCOMPARE(window.Session().CurrentReference(), (Reference{43, 3, 5}));
        // The newest entry stands first, so the click was recorded in the history like any other
        // move.
        QCOMPARE(window.Session().History().first(), John3(5));
        for (const qsizetype column : {0, 1}) {
            QCOMPARE(window.LabelColour(John3(5), column), active);
            // The verse left behind must lose the active colour in both columns, not just in the
            // one that was clicked.
            QCOMPARE(window.LabelColour(John3(1), column), label);
        }
        // The empty cell of a verse stands for its verse too.
        QTest::mouseClick(text.viewport(), Qt::LeftButton, {},
                          PointAt(text, window.Cell(John3(2), 0) + 3) + QPoint(text.width() / 2, 0));
        // The empty cell has no position to aim at, so the click was aimed at the same verse in
        // the first column and moved right by half the view's width, which lands in the second
        // column on the same row.
        QCOMPARE(window.Session().CurrentReference(), (Reference{43, 3, 2}));
    }

    // Steps by verse, by chapter and by reference in turn; after each one the columns have to show
    // the session's new place.
    void theStepsMoveEveryColumnAndTheTabsFollow()
    {
        ThreeTranslationReader window;
        window.Session().ShowChapter(John3Verse1);
        window.SideBySideItem()->trigger();
        const QColor active = ToQColor(window.Session().Look().Shown().activeVerse);

        window.MenuAction(QStringLiteral("Next V&erse"))->trigger();
        QCOMPARE(window.LabelColour(John3(2), 0), active);
        // A new chapter starts at its first verse, whatever verse was active before: from John 3:2
        // this goes to 4:1.
        window.MenuAction(QStringLiteral("&Next Chapter"))->trigger();
        const quint32 john4 = EncodeVerseCode({43, 4, 1});
        QCOMPARE(window.Columns()->Rows().first().code, john4);
        for (const qsizetype column : {0, 1}) {
            QVERIFY(window.CellText(john4, column).startsWith(ReferenceLabel({43, 4, 1})));
            QCOMPARE(window.LabelColour(john4, column), active);
        }
        // Gone to as a reference is, through the history.
        window.Session().GoToReference({1, 1, 7});
        QVERIFY(window.CellText(EncodeVerseCode({1, 1, 7}), 1)
                    .startsWith(ReferenceLabel({1, 1, 7})));
        // Genesis 1 has 31 verses, so the rows of the chapter before are gone.
        QCOMPARE(window.Columns()->Rows().size(), 31);
    }

    // Goes into the view and out again with F8, moving two verses in between, and compares the
    // tabs with how they were before.
    void leavingTheViewShowsTheTabsAsTheyWereOnTheCurrentVerse()
    {
        ThreeTranslationReader window;
        window.Session().ShowChapter(John3Verse1);
        window.Translations()->setCurrentIndex(2);
        const QString bbeBefore = window.ShownText(2);
        // The window has to be active, or the focus and the key presses below would not reach it.
        QVERIFY(ShowActive(window));
        window.Page(2)->TextView()->setFocus();
        QTest::keyClick(&window.Frame(), Qt::Key_F8);
        // Two steps down from John 3:1 lead to 3:3, taken while the tabs are hidden.
        QTest::keyClick(&window.Frame(), Qt::Key_Down, Qt::ControlModifier);
        QTest::keyClick(&window.Frame(), Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(window.Session().CurrentReference(), (Reference{43, 3, 3}));

        // Reading goes on where the focus was.
        QCOMPARE(QApplication::focusWidget(), &window.ColumnsText());
        QTest::keyClick(&window.Frame(), Qt::Key_F8);
        QCOMPARE(QApplication::focusWidget(), window.Page(2)->TextView());
        QVERIFY(!window.SideBySideItem()->isChecked());
        QVERIFY(!window.Columns()->isVisible());
        QVERIFY(window.Translations()->isVisible());
        QCOMPARE(window.Translations()->count(), 3);
        QCOMPARE(window.Translations()->currentIndex(), 2);
        QCOMPARE(window.Session().CurrentReference(), (Reference{43, 3, 3}));
        // The chapter is the same, so the tab's text must be unchanged; only the marking of the
        // active verse may differ.
        QCOMPARE(window.ShownText(2), bbeBefore);
        const RichTextView& bbe = *window.Page(2)->TextView();
        const qint32 label = FindInText(bbe, ReferenceLabel({43, 3, 3}));
        // The tab was hidden during the steps and must have caught up with the session on its
        // return.
        QCOMPARE(FormatAt(bbe, label).foreground().color(),
                 ToQColor(window.Session().Look().Shown().activeVerse));
        // Nothing follows the session behind the tabs.
        window.Session().ShowChapter({1, 1, 1});
        // The session is at Genesis 1 now, but the hidden columns still hold John 3.
        QCOMPARE(window.Columns()->Rows().first().code, John3(1));
    }

    // The columns are what the reader sees; the tab in front stays hidden
    // behind them and is not copied until the tabs are back.
    void copyVerseTakesTheVerseFromEveryColumn()
    {
        ThreeTranslationReader window;
        // Puts BBE in front, which is not among the two columns shown, so its absence from the
        // copy tells the columns from the hidden tab.
        window.Translations()->setCurrentIndex(2);
        window.Session().ShowChapter({43, 3, 3});
        window.SideBySideItem()->trigger();
        window.MenuAction(QStringLiteral("Copy &Verse"))->trigger();
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.contains(QStringLiteral("John 3:3 (KJV)")), qPrintable(copied));
        QVERIFY(copied.contains(QStringLiteral("John 3:3 (WEB)")));
        // The copy keeps the order of the columns.
        QVERIFY(copied.indexOf(QStringLiteral("(KJV)")) < copied.indexOf(QStringLiteral("(WEB)")));
        QVERIFY(copied.contains(QStringLiteral("Jesus answered him")));
        QVERIFY(!copied.contains(QStringLiteral("(BBE)")));

        // The item is a toggle: this second trigger brings the tabs back, with BBE still in front.
        window.SideBySideItem()->trigger();
        window.MenuAction(QStringLiteral("Copy &Verse"))->trigger();
        const QString fromTheTab = QGuiApplication::clipboard()->text();
        QVERIFY2(fromTheTab.contains(QStringLiteral("John 3:3 (BBE)")), qPrintable(fromTheTab));
        QVERIFY(!fromTheTab.contains(QStringLiteral("(KJV)")));
        QVERIFY(window.errors.shown.isEmpty());
    }

    void theChosenTranslationsSurviveARestart()
    {
        // The files are kept apart from the windows here, so that two windows in turn can run on
        // the same config folder.
        ThreeTranslationFiles files;
        // Starts as true, so the check that it is false also shows that the dialog was really
        // reached.
        bool okWithOne = true;
        {
            ReaderWindow window(files.config.path());
            window.Session().ShowChapter(John3Verse1);
            window.MenuAction(QStringLiteral("Sid&e by Side"))->trigger();
            ChooseInDialog({false, true, true}, &okWithOne);
            // Returns after the dialog has been closed by the timer set just before.
            window.MenuAction(QStringLiteral("Choose &Translations..."))->trigger();
            QVERIFY(!okWithOne);
            QCOMPARE(window.Frame().UpperView()->SideBySide()->Translations(),
                     (QList<qsizetype>{1, 2}));
            // Closing writes the settings, and the end of the scope removes the window before the
            // file is read and the next window starts.
            window.Close();
        }
        const Settings saved(SettingsFileIn(files.config));
        // The choice is stored as translation names with a space between them, not as indexes: 1
        // and 2 become WEB BBE.
        QCOMPARE(saved.ReadText(SettingKeys::SideBySideTranslations),
                 QStringLiteral("WEB BBE"));
        ReaderWindow again(files.config.path());
        again.MenuAction(QStringLiteral("Sid&e by Side"))->trigger();
        QCOMPARE(again.Frame().UpperView()->SideBySide()->Translations(),
                 (QList<qsizetype>{1, 2}));
    }

    void zoomAndTheDarkColoursReachEveryColumn()
    {
        ThreeTranslationReader window;
        const DesktopPalette restore;
        window.Session().ShowChapter({43, 3, 16});
        window.SideBySideItem()->trigger();
        // The pictures are for looking at. No check depends on them, and a failure to make the
        // folder or save them is ignored.
        QDir().mkpath(QStringLiteral("/tmp/shots"));
        window.Frame().grab().save(QStringLiteral("/tmp/shots/sbs-fixture-john3-light.png"));
        // A place in the second column, so that a zoom reaching just the first would be noticed.
        const qint32 inVerse3 = window.Cell(John3(3), 1) + 12;
        const qreal before = FormatAt(window.ColumnsText(), inVerse3).fontPointSize();
        window.MenuAction(QStringLiteral("Zoom &In"))->trigger();
        // The cell is looked up again, because a position from before the zoom need not hold once
        // the text has been laid out anew.
        QVERIFY(FormatAt(window.ColumnsText(), window.Cell(John3(3), 1) + 12).fontPointSize()
                > before);
        // Zooming must not move the reader from the verse.
        QCOMPARE(window.Session().CurrentReference(), (Reference{43, 3, 16}));

        // Changes the palette of the whole application and nothing in the session, so the view has
        // to take up the dark colours from the palette change alone.
        QApplication::setPalette(DarkFusionPalette());
        const ColourSet& dark = ColoursOf(ColourScheme::Dark);
        QCOMPARE(window.ColumnsText().palette().color(QPalette::Base), ToQColor(dark.background));
        for (const qsizetype column : {0, 1}) {
            // The label colour is kept in RTF form and has to be parsed, while the active verse's
            // colour converts directly.
            QCOMPARE(window.LabelColour(John3(3), column), ToQColor(ParseRtfColour(dark.verse)));
            // Verse 16 was active before the change and must still be marked, now in the dark
            // scheme's colour.
            QCOMPARE(window.LabelColour(John3(16), column), ToQColor(dark.activeVerse));
        }
        window.Frame().grab().save(QStringLiteral("/tmp/shots/sbs-fixture-john3-dark.png"));
    }

    void withOneTranslationTheViewCannotBeChosen()
    {
        // A plain reader without the three translation fixture, since the view needs at least two
        // translations to compare.
        StartedReader window;
        QVERIFY(!window.MenuAction(QStringLiteral("Sid&e by Side"))->isEnabled());
        QVERIFY(!window.MenuAction(QStringLiteral("Choose &Translations..."))->isEnabled());
        QVERIFY(ShowActive(window));
        // The key must be refused just like the menu item, which is disabled.
        QTest::keyClick(&window.Frame(), Qt::Key_F8);
        // Null means that the columns page was not even built, so the key had no effect behind the
        // tabs either.
        QCOMPARE(window.Frame().UpperView()->SideBySide(), nullptr);
        QVERIFY(window.Translations()->isVisible());
    }
};

QTEST_MAIN(SideBySideTest)
#include "sidebyside_test.moc"
