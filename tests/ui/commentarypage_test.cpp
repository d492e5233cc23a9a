/*
 * Checks the commentary page of a whole reader window: the comment it shows for the active verse,
 * and what stands there when no comment covers the verse, no commentary is installed or the module
 * is damaged. The commentaries are written as fixture modules before the window opens. A test then
 * changes the active verse through the session or by a click and compares the page's text with
 * what Comment builds. The page reads only while it is in front, so it is brought there before a
 * new text is expected.
 */
#include "desktoppalette.h"
#include "readerwindow.h"
#include "textformat.h"

#include "core/scripture/canon.h"
#include "core/style/colourscheme.h"
#include "core/style/zoom.h"
#include "support/fixturemodules.h"
#include "support/versecodes.h"
#include "ui/pages/bodyview.h"
#include "ui/pages/commentarypage.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPalette>
#include <QtTest>

namespace {

// The fixtures are written under the code MHCC alone; this is the full name that the page and the
// choice box show for it.
const QString MhccName = QStringLiteral("Matthew Henry's Concise Commentary on the Whole Bible");

// A comment on Genesis 1:1-3, none on 1:4, one on 1:5 alone and one on the
// first verse of Genesis 2, with a cross reference to John 1:1.
const QList<FixtureComment> MatthewHenry = {
    {VerseCodes(1, 1, 1, 3), QStringLiteral("The creation of light")},
    {{VerseCode(1, 1, 5)}, QStringLiteral("Day and night \\cf5 \\{John-1-1\\}\\cf2  named")},
    {{VerseCode(1, 2, 1)}, QStringLiteral("The heavens finished")},
};

// Covers 1:1 alone, so its heading "Genesis 1:1" differs from the "Genesis 1:1–3" of the other
// commentary, and the heading already tells which of the two is shown.
const QList<FixtureComment> Scofield = {
    {{VerseCode(1, 1, 1)}, QStringLiteral("Scofield on the beginning")},
};

// A commentary's code, comments and introductions (by the verse each is
// shown before).
struct FixtureCommentary {
    QString code;
    QList<FixtureComment> comments;
    // Empty unless given, so that a commentary can be listed with its code and comments alone.
    QList<std::pair<quint32, QString>> introductions = {};
};
using Commentaries = QList<FixtureCommentary>;

// The KJV and the commentaries, written before the window opens.
struct CommentaryFiles : ReaderFiles {
    // The base is built before this body runs, so its modules member is ready to be written to.
    explicit CommentaryFiles(const Commentaries& commentaries)
        : ReaderFiles({})
    {
        for (const FixtureCommentary& commentary : commentaries)
            modules.WriteCommentary(commentary.code, commentary.comments, commentary.introductions);
    }
};

// The order of the bases matters. They are built in the order listed, so the commentaries are on
// disk before ReaderWindow opens config.path(), and they are destroyed in reverse, so the window
// goes before the folder it reads.
class CommentaryReader : public CommentaryFiles, public ReaderWindow {
public:
    explicit CommentaryReader(const Commentaries& commentaries = {{QStringLiteral("MHCC"), MatthewHenry}})
        : CommentaryFiles(commentaries), ReaderWindow(config.path())
    {
    }

    [[nodiscard]] CommentaryPage* Commentary() const { return Bottom()->Commentary(); }
    [[nodiscard]] QString CommentaryText() const { return Commentary()->Text()->Text(); }
    // Brings the page to the front as a click on its tab does.
    void ShowCommentary() const { Bottom()->setCurrentWidget(Commentary()); }
};

// The text the page shows: the heading on its own line, then the comment.
QString Comment(const char* heading, const QString& text)
{
    // A heading such as "Genesis 1:1–3" holds an en dash, which is several bytes in UTF-8, so the
    // bytes have to be decoded as UTF-8.
    return QString::fromUtf8(heading) + u'\n' + text;
}

// Hands the point to the page's click handler directly instead of sending a mouse event. A QVERIFY
// that fails in here leaves this function alone, and the calling test goes on.
void ClickVerse(BiblePage& page, const QString& label)
{
    const qint32 at = FindInText(*page.TextView(), label);
    QVERIFY(at >= 0);
    QTextCursor cursor(page.TextView()->document());
    // Two characters in, the point lies within the label and not at its edge. cursorRect gives
    // viewport coordinates.
    cursor.setPosition(at + 2);
    page.OnVerseClick(page.TextView()->cursorRect(cursor).center());
}

// Keeps a picture of the window for a person to look at.
void TakeShot(const ReaderWindow& window, const QString& name)
{
    QDir().mkpath(QStringLiteral("/tmp/shots"));
    window.Frame().grab().save(QStringLiteral("/tmp/shots/comm-%1.png").arg(name));
}

} // namespace

class CommentaryPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theTabComesAfterLookup()
    {
        CommentaryReader window;
        QCOMPARE(window.Bottom()->tabText(window.Bottom()->indexOf(window.Lookup())),
                 QStringLiteral("Lookup"));
        // Just the order is checked, so another tab may stand between the two.
        QVERIFY(window.Bottom()->indexOf(window.Commentary())
                > window.Bottom()->indexOf(window.Lookup()));
        QCOMPARE(window.Bottom()->tabText(window.Bottom()->indexOf(window.Commentary())),
                 QStringLiteral("Commentary"));
    }

    // Whatever makes a verse active, the page shows the comment covering it,
    // a passage's comment for each of its verses under the verses it covers.
    void followsTheActiveVerse()
    {
        CommentaryReader window;
        window.ShowCommentary();
        const QString creation = Comment("Genesis 1:1–3", QStringLiteral("The creation of light"));
        QCOMPARE(window.CommentaryText(), creation);

        // 1:3 is the last verse of the passage, so the click changes the active verse but not the
        // comment or its heading.
        ClickVerse(*window.Page(), QStringLiteral("Gen 1:3"));
        QCOMPARE(window.Session().CurrentReference(), (Reference{1, 1, 3}));
        QCOMPARE(window.CommentaryText(), creation);

        // 1:4 lies in the gap between the two comments. The heading then names the single verse
        // and the text names the commentary.
        window.Session().StepToNextVerse();
        QCOMPARE(window.CommentaryText(),
                 Comment("Genesis 1:4", QStringLiteral("No comment on this verse in ") + MhccName));
        // The fixture's text is RTF: \cf5 and \cf2 set colours and vanish, and \{ is an escaped
        // brace that stays. A control word takes one following space with it, so of the two spaces
        // after \cf2 one is left before "named".
        window.Session().StepToNextVerse();
        QCOMPARE(window.CommentaryText(),
                 Comment("Genesis 1:5", QStringLiteral("Day and night {John-1-1} named")));
        // Two steps back lead from 1:5 over the gap at 1:4 to 1:3, and so into the passage from
        // its end.
        window.Session().StepToPreviousVerse();
        window.Session().StepToPreviousVerse();
        QCOMPARE(window.CommentaryText(), creation);

        window.Session().StepToNextChapter();
        QCOMPARE(window.CommentaryText(), Comment("Genesis 2:1", QStringLiteral("The heavens finished")));
        window.Session().GoToReference({1, 1, 2});
        QCOMPARE(window.CommentaryText(), creation);
    }

    // The introduction to the book stands above the comment on its first
    // verse, under its caption, and only there.
    void showsTheIntroductionAboveTheCommentOnTheFirstVerse()
    {
        // The second introduction stands at the first verse of chapter 2. Its caption names the
        // chapter, "Introduction to Genesis 2", while the one at 1:1 names the book alone.
        CommentaryReader window({{QStringLiteral("MHCC"), MatthewHenry,
                                  {{VerseCode(1, 1, 1), QStringLiteral("Of the beginnings")},
                                   {VerseCode(1, 2, 1), QStringLiteral("The rest")}}}});
        window.ShowCommentary();
        const QString creation = Comment("Genesis 1:1–3", QStringLiteral("The creation of light"));
        QCOMPARE(window.CommentaryText(),
                 Comment("Introduction to Genesis", QStringLiteral("Of the beginnings")) + u'\n'
                     + creation);
        TakeShot(window, QStringLiteral("introduction"));
        // 1:2 has the same comment as 1:1, but the introduction is tied to 1:1 and goes away.
        window.Session().StepToNextVerse();
        QCOMPARE(window.CommentaryText(), creation);
        window.Session().StepToPreviousVerse();
        QVERIFY(window.CommentaryText().startsWith(u"Introduction to Genesis\nOf the beginnings\n"));
        window.Session().StepToNextChapter();
        QCOMPARE(window.CommentaryText(),
                 Comment("Introduction to Genesis 2", QStringLiteral("The rest")) + u'\n'
                     + Comment("Genesis 2:1", QStringLiteral("The heavens finished")));
    }

    // Behind another page it reads nothing, and catches up when it comes to
    // the front.
    void catchesUpWhenItComesToTheFront()
    {
        CommentaryReader window;
        window.ShowCommentary();
        // The page has read 1:1 before Lookup covers it. That the old heading still stands after
        // the verse has changed is the proof that it read nothing meanwhile.
        window.Lookup()->MakeActivePage();
        window.Session().MakeVerseActive(VerseCode(1, 1, 5));
        QVERIFY(window.CommentaryText().startsWith(u"Genesis 1:1–3"));
        window.ShowCommentary();
        QVERIFY(window.CommentaryText().startsWith(u"Genesis 1:5\n"));
    }

    void aCrossReferenceDoubleClickedShowsItsVerseInTheLookupPage()
    {
        CommentaryReader window;
        // 1:5 is the verse whose comment holds the cross reference.
        window.Session().MakeVerseActive(VerseCode(1, 1, 5));
        window.ShowCommentary();
        BodyView& text = *window.Commentary()->Text();
        const qint32 at = FindInText(text, QStringLiteral("{John-1-1}"));
        // The heading stands before the comment, so a match can never be at position 0.
        QVERIFY(at > 0);
        // Position at is the opening brace, so three further on lies inside "John".
        text.LookUpWordAt(PointAt(text, at + 3));
        QVERIFY(window.Lookup()->IsActivePage());
        // No text was given for John 1:1 (book 43), so the KJV holds the fixture's generated words
        // there.
        QVERIFY2(window.Lookup()->Text()->Text().contains(FixtureModules::GeneratedWords(VerseCode(43, 1, 1))),
                 qPrintable(window.Lookup()->Text()->Text()));
    }

    void theChoiceIsOfferedAndSurvivesARestart()
    {
        // The files are kept apart from the window here, so that two windows can open on them one
        // after the other.
        CommentaryFiles files({{QStringLiteral("MHCC"), MatthewHenry},
                               {QStringLiteral("Scofield"), Scofield}});
        {
            ReaderWindow window(files.config.path());
            window.Bottom()->setCurrentWidget(window.Bottom()->Commentary());
            QComboBox* choice = window.Bottom()->Commentary()->Choice();
            // isVisibleTo asks whether the box would show if the page did, so the window need not
            // be on the screen.
            QVERIFY(choice->isVisibleTo(window.Bottom()->Commentary()));
            QCOMPARE(choice->count(), 2);
            QCOMPARE(choice->currentText(), MhccName);
            QVERIFY(window.Bottom()->Commentary()->Text()->Text().endsWith(u"The creation of light"));
            choice->setCurrentIndex(1);
            // Qt sends activated when a user chooses an entry, not when code sets the index, so
            // the test has to emit it itself.
            Q_EMIT choice->activated(1);
            QCOMPARE(window.Bottom()->Commentary()->Text()->Text(),
                     Comment("Genesis 1:1", QStringLiteral("Scofield on the beginning")));
            // The choice has to be stored before the next window opens on the same folder, so this
            // one is closed and its block ends first.
            window.Close();
        }
        ReaderWindow again(files.config.path());
        again.Bottom()->setCurrentWidget(again.Bottom()->Commentary());
        QCOMPARE(again.Bottom()->Commentary()->Choice()->currentIndex(), 1);
        QCOMPARE(again.Bottom()->Commentary()->Text()->Text(),
                 Comment("Genesis 1:1", QStringLiteral("Scofield on the beginning")));
    }

    // The box still exists with a single commentary, but it is hidden, since there is nothing to
    // choose between.
    void oneCommentaryOffersNoChoice()
    {
        CommentaryReader window;
        window.ShowCommentary();
        QVERIFY(!window.Commentary()->Choice()->isVisibleTo(window.Commentary()));
    }

    void withoutACommentaryThePageSaysHowToImportOne()
    {
        // The empty list has to be given; without an argument the reader would come with the MHCC.
        CommentaryReader window(Commentaries{});
        window.ShowCommentary();
        QVERIFY2(window.CommentaryText().startsWith(u"No commentary is installed\n"),
                 qPrintable(window.CommentaryText()));
        QVERIFY(window.CommentaryText().contains(u"versora-tool import MHCC MHCC"));
    }

    void aDamagedCommentaryIsSaidOnThePage()
    {
        CommentaryReader window;
        // The table is dropped while the window is already open, so the failure comes when the
        // page reads and not at the start. Execute gives an empty string on success.
        QCOMPARE(window.modules.Execute(QStringLiteral("MHCC"), QStringLiteral("DROP TABLE CommentaryVerse")),
                 QString());
        window.ShowCommentary();
        QVERIFY2(window.CommentaryText().startsWith(MhccName + QStringLiteral(" cannot be read\n")),
                 qPrintable(window.CommentaryText()));
        QVERIFY(window.CommentaryText().contains(u"CommentaryVerse"));
        // The message stays for the next verse too. It is shown on the page and not in a message
        // box, and stepping through the verses goes on working.
        window.Session().StepToNextVerse();
        QVERIFY(window.CommentaryText().startsWith(MhccName + QStringLiteral(" cannot be read\n")));
        QCOMPARE(window.errors.shown, QStringList());
        QCOMPARE(window.Session().CurrentReference(), (Reference{1, 1, 2}));
    }

    void theZoomAndTheDarkColoursApply()
    {
        CommentaryReader window;
        window.Frame().resize(900, 700);
        window.ShowCommentary();
        RichTextView& text = *window.Commentary()->Text();
        TakeShot(window, QStringLiteral("light"));
        QCOMPARE(text.palette().color(QPalette::Base),
                 ToQColor(ColoursOf(ColourScheme::Light).background));
        window.Session().Look().SetZoom(150);
        // Font sizes are counted in half points, as in RTF, so 24 stands for 12 points before the
        // zoom, and the zoomed size is halved to compare it with Qt's points.
        QCOMPARE(FormatAt(text, 0).fontPointSize(), ZoomedFontSize(24, 150) / 2.0);
        window.Session().Look().SetZoom(100);
        const QString shown = window.CommentaryText();

        const DesktopPalette restore;
        // Just the application's palette is changed; the scheme has to follow it without being set
        // on the session's look.
        QApplication::setPalette(DarkFusionPalette());
        QCOMPARE(window.Session().Look().Scheme(), ColourScheme::Dark);
        QCOMPARE(text.palette().color(QPalette::Base),
                 ToQColor(ColoursOf(ColourScheme::Dark).background));
        // The heading "Genesis 1:1–3" takes positions 0 to 12 and the line break 13, so position
        // 20 lies in the word "creation", where the normal text colour applies and not that of the
        // heading.
        QCOMPARE(FormatAt(text, 20).foreground().color(),
                 ToQColor(ParseRtfColour(ColoursOf(ColourScheme::Dark).normal)));
        QCOMPARE(window.CommentaryText(), shown);
        TakeShot(window, QStringLiteral("dark"));
    }
};

QTEST_MAIN(CommentaryPageTest)
#include "commentarypage_test.moc"
