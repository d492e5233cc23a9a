/*
 * Checks how chapters and RTF texts look in the rich text view, character by character. Small
 * helpers turn the format at a position into a comparable value of weight, text colour and
 * background, and tests compare such values with the style sheet or with a snapshot taken before
 * an action. The first tests use a bare control, the later ones a whole reader window on fixture
 * modules. Tests of search marks must search first, then ask for the list of hits and show the
 * chapter, because the list decides how the active verse is marked. The last test also compares
 * painted pixels.
 */
#include "readerwindow.h"
#include "textformat.h"

#include "core/style/stylesheet.h"
#include "ui/controls/richtextview.h"
#include "core/text/rtfreader.h"
#include "core/scripture/canon.h"
#include "support/fixturemodules.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

namespace {

// What a reader sees of one character.
struct Look {
    bool bold = false;
    QColor colour;     // invalid: automatic
    QColor background; // invalid: none

    // Two automatic colours are both invalid and compare equal, so a look without any colour
    // matches another one.
    bool operator==(const Look&) const = default;
};

// The format of one character, reduced to what the tests compare. Weights above bold count as bold
// too.
Look LookAt(const RichTextView& control, qint32 position)
{
    const QTextCharFormat format = FormatAt(control, position);
    Look look;
    look.bold = format.fontWeight() >= QFont::Bold;
    // An unset brush would still report black, so the property is asked for first. That keeps an
    // automatic colour apart from black that was really set.
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        look.colour = format.foreground().color();
    if (format.hasProperty(QTextFormat::BackgroundBrush))
        look.background = format.background().color();
    return look;
}

// The index in the list is the position in the shown text, so the result can be read with offsets
// from FindInText or a verse range, and two snapshots compared entry by entry.
QList<Look> LooksOf(const RichTextView& control)
{
    QList<Look> looks;
    for (qint32 i = 0; i < qint32(control.Text().size()); ++i)
        looks.append(LookAt(control, i));
    return looks;
}

QColor Colour(ColourValue value)
{
    return ToQColor(value);
}

Reference Verse(qint32 book, qint32 chapter, qint32 verse)
{
    return Reference{book, chapter, verse};
}

// Shows the chapter of the reference, with the reference active, as it is
// shown from the list of the navigation pane: the pane is asked for that list
// first. The search hits are listed only after a search found some.
enum class NavigationDisplay { History, BookTree, SearchHits };

// QVERIFY returns from this helper only, not from the calling test. When the wrong list is shown
// the failure is recorded, the chapter is not shown, and the test goes on.
void ShowChapterAt(ReaderWindow& window, Reference reference, NavigationDisplay display)
{
    ReadingSession& session = window.Session();
    switch (display) {
    case NavigationDisplay::History:
        session.ShowHistory();
        QVERIFY(Shows<HistoryList>(session));
        break;
    case NavigationDisplay::BookTree:
        session.ShowBookTree();
        QVERIFY(Shows<BookTreeList>(session));
        break;
    case NavigationDisplay::SearchHits:
        session.ShowSearchHits();
        QVERIFY(Shows<SearchHitsList>(session));
        break;
    }
    // Comes last, since the list chosen above has to stand when the chapter is drawn.
    session.ShowChapter(reference);
}

// Searches the word, or the phrase when there are several, in the
// translation in front. A word shorter than the three characters a search
// needs is typed with blanks after it, as a person can.
void SearchFor(ReaderWindow& window, const QString& term)
{
    SearchChoices choices;
    // Looks at the term before it is padded, so the blanks added below do not turn a short word
    // into a phrase.
    if (term.contains(u' '))
        choices.mode = SearchMode::Phrase;
    // "aa" is searched as "aa " with one blank, while a term of three characters or more stays as
    // it is, because leftJustified does not cut.
    QVERIFY(window.Session().Search(term.leftJustified(3, u' '), choices));
    QVERIFY(!window.Session().Hits().isEmpty());
}

// The range of a verse in the shown text, label included.
std::pair<qint32, qint32> VerseRange(const BiblePage& page, Reference reference)
{
    // The end is exclusive: the last verse of a chapter ends at the size of the text. A verse the
    // chapter does not hold gives -1 for both.
    const ChapterVerse* verse = page.Chapter().FindVerse(EncodeVerseCode(reference));
    return verse != nullptr ? std::pair(verse->start, verse->end) : std::pair(-1, -1);
}

// Lies beside the test program and not in a temporary folder, so the pictures remain after the
// run. An existing folder is used again.
QString ArtefactFolder()
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/artefacts");
    QDir().mkpath(folder);
    return folder;
}

} // namespace

// The order of the slots does not matter, as each test builds its own control or window.
class RichTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void streamingTheEmptyStringEmptiesTheControl()
    {
        RichTextView control;
        // Text is shown first, so that the empty string has something to clear.
        control.ShowRtf(QStringLiteral("{\\rtf1 something}"));
        control.ShowRtf(QString());
        QCOMPARE(control.Text(), QString());
        QCOMPARE(qint32(control.Text().size()), 0);
        QCOMPARE(control.document()->toPlainText(), QString());
    }

    void aDocumentShownBeforeIsFreedAndTheShownOneKept()
    {
        RichTextView control;
        control.ShowRtf(QStringLiteral("{\\rtf1 first}"));
        // QPointer turns null when its object is deleted, which lets the test see that a replaced
        // document is gone without touching it.
        const QPointer<QTextDocument> first = control.document();
        control.ShowRtf(QStringLiteral("{\\rtf1 second}"));
        const QPointer<QTextDocument> second = control.document();
        control.ShowRtf(QStringLiteral("{\\rtf1 third}"));
        QVERIFY(first.isNull());
        QVERIFY(second.isNull());
        QCOMPARE(control.document()->toPlainText(), QStringLiteral("third"));
        // Documents are children of the control, so one left over from an earlier call would be
        // counted here.
        QCOMPARE(control.findChildren<QTextDocument*>().size(), 1);
    }

    void aLongDocumentArrivesWhole()
    {
        QStringList lines;
        // The empty entry before the first semicolon is colour 0, the automatic one. Red is
        // therefore colour 1.
        QString rtf = QStringLiteral("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}");
        for (int i = 0; i < 5000; ++i) {
            lines.append(QStringLiteral("line %1 of a long document").arg(i));
            // In RTF one blank ends a control word and is not text. The first of the two blanks
            // after \cf0 is that delimiter, and the second is the blank the expected line shows.
            rtf += QStringLiteral("\\cf1 line %1\\cf0  of a long document\\par ").arg(i);
        }
        rtf += u'}';
        RichTextView control;
        control.ShowRtf(rtf);
        QVERIFY(control.Text().startsWith(lines.join(u'\n')));
        // The last \par may leave one line break at the end, and nothing beyond that.
        QVERIFY(control.Text().size() <= lines.join(u'\n').size() + 1);
        // Positions agree between the plain text and the shown document.
        QCOMPARE(control.document()->characterCount() - 1, qint32(control.Text().size()));
        const qint32 last = FindInText(control, QStringLiteral("line 4999"));
        QVERIFY(last > 0);
        QCOMPARE(LookAt(control, last).colour, QColor(255, 0, 0));
        QCOMPARE(LookAt(control, last + 10).colour, QColor());
    }

    // What a verse click recolours: the formats a document has now, shown in
    // their range only, an automatic colour included, and the caret placed
    // without a selection.
    void changedFormatsAreShownInTheirRangeOnly()
    {
        // Colour 1 is blue and colour 2 is red in both texts below.
        const QString table = QStringLiteral(
            "{\\rtf1{\\colortbl;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}");
        RichTextView control;
        // The shown text is "blue plain", a line break and "next": "blue" covers positions 0 to 3,
        // "plain" 5 to 9, and "next" 11 to 14.
        control.ShowRichDocument(
            ReadRtf(table + QStringLiteral("\\cf1 blue\\cf0  plain\\par next}")));
        const QList<Look> before = LooksOf(control);
        // The same characters with other formats, so positions mean the same in both documents.
        // Red now covers 0 to 3 and 6 to 8, position 3 is bold, and blue covers 11 and 12.
        const RichDocument changed = ReadRtf(
            table + QStringLiteral("\\cf2 blu{\\b e}\\cf0  p{\\cf2 lai}n\\par {\\cf1 ne}xt}"));
        // The range is half open and covers positions 2 to 7. Positions 0, 1 and 8 are red in the
        // new formats too, but lie outside and must keep their old look.
        control.ShowFormats(changed, 2, 8);
        const QList<Look> after = LooksOf(control);
        for (qint32 i = 0; i < after.size(); ++i) {
            Look expected = before.at(i);
            // Positions 4 and 5 are in the range as well, but automatic before and after, so they
            // need no case of their own.
            if (i == 2 || i == 6 || i == 7)
                expected.colour = QColor(255, 0, 0);
            if (i == 3)
                expected = Look{true, QColor(255, 0, 0), QColor()};
            QVERIFY2(after.at(i) == expected, qPrintable(QString::number(i)));
        }
        // The next range starts where the last one ended. It brings blue to 11 and 12, while 13 is
        // its exclusive end.
        control.ShowFormats(changed, 8, 13);
        QCOMPARE(LookAt(control, 11).colour, QColor(0, 0, 255));
        QCOMPARE(LookAt(control, 13).colour, QColor());
        control.PlaceCaret(6);
        QCOMPARE(control.textCursor().position(), 6);
        QVERIFY(!control.textCursor().hasSelection());
    }

    void psalm119MapsEveryVerse()
    {
        StartedReader window;
        ShowChapterAt(window, Verse(19, 119, 1), NavigationDisplay::BookTree);
        const BiblePage& page = *window.Page();
        const QList<ChapterVerse>& verses = page.Chapter().Verses();
        QCOMPARE(verses.size(), 176);
        // The verse ranges must reach the very end of the text, with no characters left over after
        // the last verse.
        QCOMPARE(verses.last().end, qint32(page.TextView()->Text().size()));
        QCOMPARE(verses.last().code, EncodeVerseCode(Verse(19, 119, 176)));
        // Verse positions are offsets into the chapter's text but are used on the view, so the two
        // texts must be identical.
        QCOMPARE(page.Chapter().Text(), page.TextView()->Text());

        // "Ps 119:1" also begins "Ps 119:10": the map must not confuse them.
        const qint32 label = FindInText(*page.TextView(), ReferenceLabel(Verse(19, 119, 10)));
        const QString words = FixtureModules::GeneratedWords(EncodeVerseCode(Verse(19, 119, 10)));
        // Three characters into the words of verse 10, while the other position is the first
        // character of its label. Both must lead to the same verse.
        const qint32 inside = FindInText(*page.TextView(), words) + 3;
        QVERIFY(label > 0);
        QVERIFY(inside > label);
        for (qint32 position : {label, inside}) {
            const ChapterVerse* found = page.Chapter().VerseAt(position);
            QVERIFY(found != nullptr);
            QCOMPARE(found->code, EncodeVerseCode(Verse(19, 119, 10)));
        }
        // The sink collects the messages the program would show, and showing a chapter must cause
        // none.
        QVERIFY(window.errors.shown.isEmpty());
    }

    void aChapterFromTheTreeColoursOnlyTheFirstLabel()
    {
        StartedReader window;
        ShowChapterAt(window, Verse(1, 1, 1), NavigationDisplay::BookTree);
        const RichTextView& control = *window.Page()->TextView();
        const QList<Look> looks = LooksOf(control);
        // A chapter opened from the tree gets no verse background at all, not even on its active
        // verse.
        for (const Look& look : looks)
            QVERIFY(!look.background.isValid());
        const QString label = ReferenceLabel(Verse(1, 1, 1));
        const qint32 first = FindInText(control, label);
        for (qint32 i = first; i < first + label.size(); ++i)
            QCOMPARE(looks.at(i).colour, Colour(window.SavedStyle().activeVerse));
        // The label of verse 2 stands for the labels that are not active and keeps the ordinary
        // verse colour.
        const qint32 second = FindInText(control, ReferenceLabel(Verse(1, 1, 2)));
        QCOMPARE(looks.at(second).colour, Colour(window.SavedStyle().verseColour));
    }

    void searchWordsAreMarkedInTheActiveVerseOnly_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QList<qint32>>("marked"); // offsets into words, term-long each

        // The search ignores case and marks the term inside longer words: in "lordship", which
        // starts at 10, just the first four letters are marked.
        QTest::newRow("case and longer words") << "LORD Lord lordship" << "lord"
                                               << QList<qint32>{0, 5, 10};
        // "aa" occurs at 1 and at 2, but the two overlap, so only the first counts and positions 1
        // and 2 are marked.
        QTest::newRow("overlapping once") << "caaat" << "aa" << QList<qint32>{1};
        // "xab" starts at 3, so its "ab" is at 4. The last word starts at 7.
        QTest::newRow("three occurrences") << "ab xab abx" << "ab" << QList<qint32>{0, 4, 7};
        // The mark runs from 4 to 11, and the blank between the two words is marked with them.
        QTest::newRow("a phrase in another case, as one stretch")
            << "the LORD God said" << "lord God" << QList<qint32>{4};
    }

    void searchWordsAreMarkedInTheActiveVerseOnly()
    {
        QFETCH(QString, words);
        QFETCH(QString, term);
        QFETCH(QList<qint32>, marked);
        const Reference active = Verse(19, 23, 3);
        FixtureModules modules;
        // Three neighbouring verses hold the same words, so all of them match the search and only
        // the active one may carry the marks.
        modules.WriteBible(QStringLiteral("KJV"),
                           {{EncodeVerseCode(Verse(19, 23, 2)), FixtureVerse(words)},
                            {EncodeVerseCode(active), FixtureVerse(words)},
                            {EncodeVerseCode(Verse(19, 23, 4)), FixtureVerse(words)}});
        QTemporaryDir config;
        ReaderWindow window(config.path());
        SearchFor(window, term);
        ShowChapterAt(window, active, NavigationDisplay::SearchHits);
        const BiblePage& page = *window.Page();
        const RichTextView& control = *page.TextView();
        const QList<Look> looks = LooksOf(control);

        const auto [start, end] = VerseRange(page, active);
        // Searching from the start of the active verse skips the same words in verse 2, which
        // would otherwise be found first.
        const qint32 wordsAt = FindInText(control, words, start);
        QVERIFY(wordsAt > start);
        QVERIFY(wordsAt + words.size() <= end);
        for (qint32 i = 0; i < words.size(); ++i) {
            // A mark is half open: for "lord" at 5 it covers positions 5 to 8.
            const bool inMark = std::any_of(marked.begin(), marked.end(), [&](qint32 m) {
                return i >= m && i < m + term.size();
            });
            const Look& look = looks.at(wordsAt + i);
            QVERIFY2(look.bold == inMark, qPrintable(QString::number(i)));
            if (inMark)
                QCOMPARE(look.colour, Colour(window.SavedStyle().searchHighlight));
            // The background belongs to the whole verse, so it is expected on marked and unmarked
            // characters alike.
            QCOMPARE(look.background, Colour(window.SavedStyle().highlight));
        }
        // The same words in the verses around it stay as they are.
        for (const Reference other : {Verse(19, 23, 2), Verse(19, 23, 4)}) {
            const auto [otherStart, otherEnd] = VerseRange(page, other);
            // The range includes the label, so that must stay plain too.
            for (qint32 i = otherStart; i < otherEnd; ++i) {
                QVERIFY(!looks.at(i).bold);
                QVERIFY(!looks.at(i).background.isValid());
            }
        }
    }

    void theLastVerseIsHighlightedToTheEnd()
    {
        StartedReader window;
        // No verse follows Genesis 1:31, so its highlight must stop at the end of the text and not
        // at the start of a next verse.
        ShowChapterAt(window, Verse(1, 1, 31), NavigationDisplay::History);
        const BiblePage& page = *window.Page();
        const RichTextView& control = *page.TextView();
        const auto [start, end] = VerseRange(page, Verse(1, 1, 31));
        QCOMPARE(end, qint32(control.Text().size()));
        const QColor highlight = Colour(window.SavedStyle().highlight);
        QCOMPARE(LookAt(control, start).background, highlight);
        QCOMPARE(LookAt(control, qint32(control.Text().size()) - 1).background, highlight);
        // Looks at a character before the verse, so that a highlight spilling backwards is
        // noticed.
        QVERIFY(!LookAt(control, start - 2).background.isValid());
    }

    void theActiveVerseIsBroughtIntoView_data()
    {
        QTest::addColumn<qint32>("verse");
        QTest::addColumn<NavigationDisplay>("display");
        QTest::newRow("last verse from the history") << 176 << NavigationDisplay::History;
        QTest::newRow("last verse from the search hits") << 176 << NavigationDisplay::SearchHits;
        QTest::newRow("middle verse from the history") << 88 << NavigationDisplay::History;
        QTest::newRow("first verse from the tree") << 1 << NavigationDisplay::BookTree;
    }

    void theActiveVerseIsBroughtIntoView()
    {
        QFETCH(qint32, verse);
        QFETCH(NavigationDisplay, display);
        StartedReader window;
        // One word from the verse itself makes sure there are hits, which the search hits row
        // needs before that list can be shown. The other rows do the search as well, without
        // relying on it.
        SearchFor(window, FixtureModules::GeneratedWords(EncodeVerseCode(Verse(19, 119, verse)))
                              .section(u' ', 0, 0));
        // From a view scrolled elsewhere: first to the end, then to the top.
        ShowChapterAt(window, Verse(19, 119, 176), NavigationDisplay::History);
        ShowChapterAt(window, Verse(19, 119, 1), NavigationDisplay::BookTree);
        ShowChapterAt(window, Verse(19, 119, verse), display);
        const RichTextView& control = *window.Page()->TextView();
        QTextCursor label(control.document());
        label.setPosition(FindInText(control, ReferenceLabel(Verse(19, 119, verse))));
        // cursorRect is given in viewport coordinates, so it can be compared with the viewport's
        // rectangle directly. The centre of the label must be inside, not merely an edge.
        QVERIFY(control.viewport()->rect().contains(control.cursorRect(label).center()));
        QVERIFY(!control.textCursor().hasSelection());
    }

    // The first row calls the page's handler directly. The second sends a real mouse click and so
    // also covers the path from the control to that handler.
    void aClickOnAnotherVerseMovesOnlyTheLabelColours_data()
    {
        QTest::addColumn<bool>("throughTheMouse");
        QTest::newRow("page handler") << false;
        QTest::newRow("mouse click on the viewport") << true;
    }

    void aClickOnAnotherVerseMovesOnlyTheLabelColours()
    {
        QFETCH(bool, throughTheMouse);
        StartedReader window;
        ShowChapterAt(window, Verse(1, 1, 1), NavigationDisplay::BookTree);
        BiblePage& page = *window.Page();
        RichTextView& control = *page.TextView();
        // Taken while verse 1 is active and before the click, as the reference for all characters
        // that must not change.
        const QList<Look> before = LooksOf(control);

        const qint32 target = FindInText(control, 
            FixtureModules::GeneratedWords(EncodeVerseCode(Verse(1, 1, 3))));
        QTextCursor cursor(control.document());
        // Two characters into the words of verse 3, so the click falls on the text and not on the
        // label whose colour it changes.
        cursor.setPosition(target + 2);
        const QPoint point = control.cursorRect(cursor).center();
        if (throughTheMouse)
            QTest::mouseClick(control.viewport(), Qt::LeftButton, {}, point);
        else
            page.OnVerseClick(point);

        QVERIFY(window.Session().CurrentReference() == Verse(1, 1, 3));
        const QList<Look> after = LooksOf(control);
        const QString oldLabel = ReferenceLabel(Verse(1, 1, 1));
        const QString newLabel = ReferenceLabel(Verse(1, 1, 3));
        const qint32 oldAt = FindInText(control, oldLabel);
        const qint32 newAt = FindInText(control, newLabel);
        // Each character falls into one of three cases: the old label returns to the ordinary
        // verse colour, the new label takes the active one, and the rest must equal the snapshot
        // in weight and background too.
        for (qint32 i = 0; i < after.size(); ++i) {
            if (i >= oldAt && i < oldAt + oldLabel.size())
                QCOMPARE(after.at(i).colour, Colour(window.SavedStyle().verseColour));
            else if (i >= newAt && i < newAt + newLabel.size())
                QCOMPARE(after.at(i).colour, Colour(window.SavedStyle().activeVerse));
            else
                QVERIFY2(after.at(i) == before.at(i), qPrintable(QString::number(i)));
        }
    }

    void aMarkedChapterIsKeptAsAPicture()
    {
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"),
                           {{EncodeVerseCode(Verse(19, 23, 1)),
                             FixtureVerse("The LORD is my shepherd; the Lord of lordship")}});
        QTemporaryDir config;
        ReaderWindow window(config.path());
        // The search ignores case, so "LORD", "Lord" and the start of "lordship" all match. The
        // pixel check below uses the first.
        SearchFor(window, QStringLiteral("lord"));
        ShowChapterAt(window, Verse(19, 23, 1), NavigationDisplay::SearchHits);
        // grab paints the window into a pixmap even though it was never shown.
        const QImage picture = window.Frame().grab().toImage();
        QVERIFY(picture.save(ArtefactFolder() + QStringLiteral("/marked-chapter.png")));
        // The picture holds what the marks look like, not only their formats:
        // the searched word in its colour on the verse's background, and a
        // word that was not searched without that colour.
        const RichTextView& control = *window.Page()->TextView();
        // Collects the colours painted in the rectangle of a word, from the caret before its first
        // character to the caret after its last. The word has to stand on one line for that
        // rectangle to cover it.
        const auto coloursOf = [&](const QString& word) {
            const qint32 start = FindInText(control, word);
            QTextCursor cursor(control.document());
            cursor.setPosition(start);
            const QRect first = control.cursorRect(cursor);
            cursor.setPosition(start + qint32(word.size()));
            // Caret rectangles are in viewport coordinates, while the picture shows the whole
            // window, so both corners are mapped.
            const QRect area(control.viewport()->mapTo(&window.Frame(), first.topLeft()),
                             control.viewport()->mapTo(&window.Frame(),
                                                       control.cursorRect(cursor).bottomLeft()));
            QSet<QRgb> colours;
            // bottom is the last row of a QRect and belongs to it, so it is included.
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x < area.right(); ++x)
                    colours.insert(picture.pixel(x, y));
            }
            return colours;
        };
        // The picture holds the colours as shown, so it is compared with the shown style sheet and
        // not with the saved one the format tests use.
        const StyleSheet& shown = window.Session().Look().Shown();
        const QRgb marked = Colour(shown.searchHighlight).rgb();
        const QSet<QRgb> searched = coloursOf(QStringLiteral("LORD"));
        // Smoothed letter edges mix text and background colours, so the check asks whether the
        // exact colour occurs and not whether it fills the word.
        QVERIFY(searched.contains(marked));
        QVERIFY(searched.contains(Colour(shown.highlight).rgb()));
        // "shepherd" stands in the same highlighted verse, so this shows that the mark's colour
        // comes from the search and not from the verse.
        QVERIFY(!coloursOf(QStringLiteral("shepherd")).contains(marked));
    }
};

QTEST_MAIN(RichTextTest)
#include "richtext_test.moc"
