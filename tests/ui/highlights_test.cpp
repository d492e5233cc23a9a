/*
 * Drives the highlight commands through menus and keys on a whole reader window and checks the
 * result in two places: the character backgrounds of the page, and the study file read back
 * through a StudyStore of the test's own. Positions come from searching the chapter's text for a
 * word behind a verse's label, and expected colours come from the scheme in use. Tests that need a
 * prepared study file or settings write them before the window is built. Where a test writes to
 * the file beside an open window, the page has to be shown again before the change is seen.
 */
#include "studywindow.h"

#include "core/style/colourscheme.h"
#include "core/study/studystore.h"
#include "ui/controls/textdocumentfill.h"
#include "ui/window/chapterrangedialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

namespace {

constexpr Reference Genesis1Verse3{1, 1, 3};

// The background of the character at the position; invalid when it has none.
QColor BackgroundAt(const BiblePage& page, qint32 position)
{
    // The property is asked for first because a format without a background still returns a brush,
    // whose colour is a valid black. Without the check, plain text would pass for coloured text.
    const QTextCharFormat format = FormatAt(*page.TextView(), position);
    return format.hasProperty(QTextFormat::BackgroundBrush) ? format.background().color()
                                                           : QColor();
}

// The place of the verse's word (the first occurrence behind its label).
qint32 WordOfVerse(const BiblePage& page, const Reference& verse, const QString& word)
{
    // Starting at labelEnd keeps the label out of the search. The search has no end at the verse's
    // edge, so a word the verse lacks would be found in a later one; -1 means that the chapter has
    // no such verse or that the word doesn't occur from there on.
    const ChapterVerse* place = page.Chapter().FindVerse(EncodeVerseCode(verse));
    return place ? qint32(page.Chapter().Text().indexOf(word, place->labelEnd)) : -1;
}

// The background the highlight colour numbered so has on the window's page.
QColor Highlight(const ReaderWindow& window, int number)
{
    // Commands count the colours from 1 and the array from 0, so colour 1 is highlights[0] and
    // colour 4 is highlights[3].
    return ToQColor(ColoursOf(window.Session().Look().Shown().scheme).highlights[number - 1]);
}

void Select(const BiblePage& page, qint32 start, qint32 end)
{
    QTextCursor cursor = page.TextView()->textCursor();
    // The first call drops any old selection and sets the anchor; the second moves only the caret.
    // With start equal to end nothing is selected, which leaves just a caret at that place.
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    page.TextView()->setTextCursor(cursor);
}

// The files of a reader on two translations, the KJV and the WEB fixture
// Bibles, standing before the window opens.
struct TwoTranslationFiles {
    TwoTranslationFiles()
    {
        modules.WriteBible(QStringLiteral("KJV"));
        modules.WriteBible(QStringLiteral("WEB"));
    }

    FixtureModules modules;
    QTemporaryDir config;
};

// The order of the bases matters: C++ builds them from left to right, so the Bibles and the config
// folder exist when ReaderWindow's constructor asks for the path. They are also destroyed after
// the window, in the reverse order.
class TwoTranslationReader : public TwoTranslationFiles, public ReaderWindow {
public:
    TwoTranslationReader() : ReaderWindow(config.path()) {}
};

// The result of save is not looked at, so the pictures are for viewing and no check depends on
// them.
void SaveShot(const ReaderWindow& window, const QString& name)
{
    QDir().mkpath(QStringLiteral("/tmp/shots"));
    window.Frame().grab().save(QStringLiteral("/tmp/shots/hl-%1.png").arg(name));
}

} // namespace

// The highlight commands on the whole window, with a study file of each
// test's own.
class HighlightsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ctrl1ColoursTheActiveVerseInEveryTranslation()
    {
        TwoTranslationReader window;
        window.Session().ShowChapter(Genesis1Verse3);
        const QString text = window.ShownText(0);
        const qint32 words = WordOfVerse(*window.Page(0), Genesis1Verse3, QStringLiteral("words"));
        QVERIFY(!BackgroundAt(*window.Page(0), words).isValid());
        QVERIFY(PressCtrl(window, Qt::Key_1));
        QCOMPARE(BackgroundAt(*window.Page(0), words), Highlight(window, 1));
        // The next verse has the same word and must stay plain, which shows that the colour stops
        // at the active verse.
        QVERIFY(!BackgroundAt(*window.Page(0), WordOfVerse(*window.Page(0), {1, 1, 4},
                                                           QStringLiteral("words")))
                     .isValid());
        // A highlight changes formats, not characters, so positions found before the command still
        // hold after it.
        QCOMPARE(window.ShownText(0), text);
        window.Translations()->setCurrentIndex(1);
        // The offset found on the first page is used again here, which relies on both fixture
        // texts running alike up to this word.
        QCOMPARE(BackgroundAt(*window.Page(1), words), Highlight(window, 1));
        QVERIFY(window.errors.shown.isEmpty());
        // A second store on the same file shows that the highlight has reached the disk and not
        // just the page.
        const QList<VerseHighlight> saved =
            StudyStore(StudyFileIn(window.config)).VerseHighlights();
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().colour, HighlightColour::Yellow);
    }

    void selectedWordsAreHighlightedInTheirTranslationOnly()
    {
        TwoTranslationReader window;
        window.Session().ShowChapter({1, 1, 2});
        const BiblePage& kjv = *window.Page(0);
        // "words of" of Genesis 1:3: its second and third words.
        const qint32 words = WordOfVerse(kjv, Genesis1Verse3, QStringLiteral("words"));
        // The selection covers "ords o": offset 1 is the "o" of "words" and the end, 7, lies
        // before the "f" of "of". Both words are cut, yet both must be coloured whole, so the
        // checks look at offset 0, outside the selection, and at offset 6.
        Select(kjv, words + 1, words + 7);
        window.MenuAction(QStringLiteral("&Blue"))->trigger();
        QCOMPARE(BackgroundAt(kjv, words), Highlight(window, 3));
        QCOMPARE(BackgroundAt(kjv, words + 6), Highlight(window, 3));
        // Two back is the last letter of the word before, as a space lies between. Nine on is the
        // first letter of the word after, since "words of" and its space fill offsets 0 to 8.
        QVERIFY(!BackgroundAt(kjv, words - 2).isValid());
        QVERIFY(!BackgroundAt(kjv, words + 9).isValid());
        window.Translations()->setCurrentIndex(1);
        QVERIFY(!BackgroundAt(*window.Page(1), words).isValid());
        const QList<WordHighlight> saved = StudyStore(StudyFileIn(window.config)).WordHighlights();
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().translation, QStringLiteral("KJV"));
        // Words are counted from 1 without the label, and the last one is included, so "words of"
        // is 2 to 3.
        QCOMPARE(saved.first().firstWord, 2);
        QCOMPARE(saved.first().lastWord, 3);
        window.Translations()->setCurrentIndex(0);
        SaveShot(window, QStringLiteral("words-light"));
    }

    void aSelectionOverVersesHighlightsEachWhole()
    {
        StartedReader window;
        window.Session().ShowChapter({1, 1, 1});
        const BiblePage& page = *window.Page();
        const qint32 from = WordOfVerse(page, {1, 1, 2}, QStringLiteral("words"));
        const qint32 to = WordOfVerse(page, {1, 1, 4}, QStringLiteral("words"));
        // The selection starts inside verse 2 and stops in verse 4 before its "words". Because it
        // crosses verse edges it is saved as verse highlights, one for each of 2, 3 and 4, and not
        // as a range of words.
        Select(page, from, to);
        window.MenuAction(QStringLiteral("&Pink"))->trigger();
        for (const qint32 verse : {2, 3, 4})
            QCOMPARE(BackgroundAt(page, WordOfVerse(page, {1, 1, verse}, QStringLiteral("of"))),
                     Highlight(window, 4));
        QVERIFY(!BackgroundAt(page, WordOfVerse(page, {1, 1, 5}, QStringLiteral("of"))).isValid());
        QCOMPARE(StudyStore(StudyFileIn(window.config)).VerseHighlights().size(), 3);
    }

    void removeHighlightClearsTheActiveVerse()
    {
        StartedReader window;
        window.Session().ShowChapter(Genesis1Verse3);
        window.MenuAction(QStringLiteral("&Green"))->trigger();
        const BiblePage& page = *window.Page();
        const qint32 words = WordOfVerse(page, Genesis1Verse3, QStringLiteral("words"));
        // The end is exclusive, so start plus 5 takes exactly the five letters of "words". The
        // orange of the word then has to show over the green of its verse.
        Select(page, words, words + 5);
        window.MenuAction(QStringLiteral("&Orange"))->trigger();
        QCOMPARE(BackgroundAt(page, words), Highlight(window, 5));
        // An empty selection turns the commands back to the whole active verse; with the word
        // still selected, Ctrl+3 would be about that word.
        Select(page, words, words);
        QVERIFY(PressCtrl(window, Qt::Key_3));
        window.MenuAction(QStringLiteral("Remo&ve Highlight"))->trigger();
        QVERIFY(!BackgroundAt(page, words).isValid());
        // Offset 8 lies behind "words of", outside the word that was orange, so this checks the
        // verse's own colour while the line before checks the word's.
        QVERIFY(!BackgroundAt(page, words + 8).isValid());
        const StudyStore saved(StudyFileIn(window.config));
        QVERIFY(saved.VerseHighlights().isEmpty());
        QVERIFY(saved.WordHighlights().isEmpty());
        QVERIFY(window.errors.shown.isEmpty());
    }

    // The chapter reads the file each time it is shown, so what another
    // reader saved in the same file shows then.
    void anotherReadersChangesShowWhenTheChapterIsNextShown()
    {
        StartedReader window;
        window.Session().ShowChapter(Genesis1Verse3);
        const qint32 words = WordOfVerse(*window.Page(), Genesis1Verse3, QStringLiteral("words"));
        {
            // The inner scope closes this store before the window is asked to read the file again.
            StudyStore other(StudyFileIn(window.config));
            other.SetVerseHighlight(EncodeVerseCode(Genesis1Verse3), HighlightColour::Pink);
            other.AddBookmark(EncodeVerseCode(Genesis1Verse3));
        }
        // Nothing has told the window of the change, so the page still stands as it was drawn.
        QVERIFY(!BackgroundAt(*window.Page(), words).isValid());
        window.Session().StepToNextChapter();
        window.Session().ShowChapter(Genesis1Verse3);
        QCOMPARE(BackgroundAt(*window.Page(), words), Highlight(window, 4));
        const qint32 label = FindInText(*window.Page()->TextView(), ReferenceLabel(Genesis1Verse3));
        // The bookmark made by the other store shows as an underlined label.
        QVERIFY(FormatAt(*window.Page()->TextView(), label).fontUnderline());
        StudyStore(StudyFileIn(window.config))
            .RemoveVerseHighlight(EncodeVerseCode(Genesis1Verse3));
        // Here the chapter is not left first: showing the one already on the page is enough to
        // read the file again.
        window.Session().ShowChapter(Genesis1Verse3);
        QVERIFY(!BackgroundAt(*window.Page(), words).isValid());
    }

    void aStudyFileThatMayNotChangeSaysWhy()
    {
        const ReaderFiles files({});
        const QTemporaryDir& config = files.config;
        MakeStudyFolder(config);
        {
            StudyStore store(StudyFileIn(config));
            store.SetVerseHighlight(EncodeVerseCode(Genesis1Verse3), HighlightColour::Green);
        }
        // The order is fixed: the highlight must be written while the file can still change, then
        // the file is marked, and the window opens last so that it meets the marked file.
        QVERIFY(MarkNewerVersion(StudyFileIn(config)));
        ReaderWindow window(config.path());
        window.Session().ShowChapter(Genesis1Verse3);
        const qint32 words = WordOfVerse(*window.Page(), Genesis1Verse3, QStringLiteral("words"));
        // Such a file can still be read, so the green saved earlier shows.
        QCOMPARE(BackgroundAt(*window.Page(), words), Highlight(window, 2));
        QVERIFY(PressCtrl(window, Qt::Key_1));
        window.MenuAction(QStringLiteral("Remo&ve Highlight"))->trigger();
        // Two refused commands give two messages, and opening the window gave none.
        QCOMPARE(window.errors.shown.size(), 2);
        QVERIFY2(window.errors.shown.first().contains(QStringLiteral("newer version")),
                 qPrintable(window.errors.shown.first()));
        QCOMPARE(BackgroundAt(*window.Page(), words), Highlight(window, 2));
    }

    void withoutAStudyFileTheCommandsSayWhy()
    {
        const ReaderFiles files({});
        // A plain file now holds the name of the data folder, so no folder or study file can be
        // created below it.
        QFile blocker(files.config.filePath(QStringLiteral("data")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ReaderWindow window(files.config.path());
        // The first message comes from opening the window; the command further down adds the
        // second.
        QCOMPARE(window.errors.shown.size(), 1);
        window.Session().ShowChapter(Genesis1Verse3);
        window.MenuAction(QStringLiteral("&Yellow"))->trigger();
        QCOMPARE(window.errors.shown.size(), 2);
        const QString& said = window.errors.shown.last();
        QVERIFY2(said.contains(QStringLiteral("Highlights cannot be changed")), qPrintable(said));
    }

    void theChaptersMenuOffersTheStudyCommands()
    {
        StartedReader window;
        window.Session().ShowChapter(Genesis1Verse3);
        const std::unique_ptr<QMenu> menu = window.Page()->MakeChapterMenu();
        QStringList texts;
        // Separators are left out of the texts but still count in the menu's own list. Toggle
        // Bookmark is therefore the second text yet action 2, counted from 0: Copy is 0 and a
        // separator is 1.
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                texts.append(action->text());
        }
        QCOMPARE(texts, (QStringList{QStringLiteral("Copy\tCtrl+C"),
                                     QStringLiteral("Toggle &Bookmark"),
                                     QStringLiteral("&Highlight"),
                                     QStringLiteral("Remo&ve Highlight")}));
        // The menu's Toggle Bookmark is the window's: it acts on the active verse.
        menu->actions().at(2)->trigger();
        const StudyStore saved(StudyFileIn(window.config));
        QVERIFY(saved.IsBookmarked(EncodeVerseCode(Genesis1Verse3)));
    }

    // The copy option carries the colour into the clipboard's HTML, in the
    // light look of paper; the print dialog offers its own option, as saved.
    void copyAndPrintTakeTheHighlightsWhenAsked()
    {
        const ReaderFiles files({});
        WriteSetting(files.config, QStringLiteral("Copy"), QStringLiteral("Highlights"),
                     QStringLiteral("1"));
        WriteSetting(files.config, QStringLiteral("Print"), QStringLiteral("Highlights"),
                     QStringLiteral("1"));
        ReaderWindow window(files.config.path());
        window.Session().ShowChapter(Genesis1Verse3);
        window.MenuAction(QStringLiteral("&Pink"))->trigger();
        window.MenuAction(QStringLiteral("Copy &Verse"))->trigger();
        // The light scheme is named outright instead of using the window's own, because the copied
        // colour must not follow the screen. Index 3 is colour 4, pink.
        const QColor pink = ToQColor(ColoursOf(ColourScheme::Light).highlights[3]);
        const QString html = QGuiApplication::clipboard()->mimeData()->html();
        QVERIFY2(html.contains(QStringLiteral("background-color:") + pink.name()),
                 qPrintable(html));

        const Settings settings(SettingsFileIn(files.config));
        ChapterRangeDialog dialog(QStringLiteral("Print"), Genesis1Verse3,
                                  LoadPrintOptions(settings), nullptr);
        QVERIFY(dialog.HighlightsBox()->isChecked());
        // The dialog is never opened; its box is set directly. With the box cleared the choice
        // equals a default PrintOptions, so highlights are off by default and no other option was
        // changed.
        dialog.HighlightsBox()->setChecked(false);
        QCOMPARE(dialog.ChosenOptions(), PrintOptions{});
    }

    void screenshotsInBothSchemes()
    {
        StartedReader window;
        window.Frame().resize(800, 600);
        {
            StudyStore study(StudyFileIn(window.config));
            // Colour n goes to verse n + 1, so verse 1 stays plain, colour 1 is on verse 2 and
            // colour 5 on verse 6. The last check reads verse 6 and so expects highlights[4].
            for (qint32 number = 1; number <= HighlightColourCount; ++number) {
                study.SetVerseHighlight(EncodeVerseCode({1, 1, number + 1}),
                                        *HighlightColourNumbered(number));
            }
            study.SetWordHighlight({EncodeVerseCode({1, 1, 7}), QStringLiteral("KJV"), 2, 3,
                                    HighlightColour::Yellow, {}});
            study.SetNote(EncodeVerseCode({1, 1, 8}), QStringLiteral("a note"));
            study.SetNote(EncodeVerseCode({1, 1, 9}), QStringLiteral("another"));
            study.AddBookmark(EncodeVerseCode({1, 1, 9}));
        }
        window.Session().GoToReference({1, 1, 1});
        SaveShot(window, QStringLiteral("verses-light"));
        // The page takes the dark colours from this call alone; the chapter is not shown again
        // before the check.
        window.Session().Look().SetScheme(ColourScheme::Dark);
        SaveShot(window, QStringLiteral("verses-dark"));
        QCOMPARE(BackgroundAt(*window.Page(), WordOfVerse(*window.Page(), {1, 1, 6},
                                                          QStringLiteral("words"))),
                 ToQColor(ColoursOf(ColourScheme::Dark).highlights[4]));
    }
};

QTEST_MAIN(HighlightsTest)
#include "highlights_test.moc"
