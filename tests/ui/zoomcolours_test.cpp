/*
 * Checks the zoom and the colour scheme on whole windows. Keys and wheel turns go in as real
 * events, and the results are read from the character formats of the shown text, the window's
 * Look() and the saved settings file. The zoom has to reach the Bible and the Lookup page alike,
 * keep the active verse in view and survive a restart. The colour tests switch the application
 * palette, which holds for the whole process, and compare the shown colours with those of the
 * expected scheme.
 */
#include "desktoppalette.h"
#include "readerwindow.h"
#include "desktoppalette.h"

#include "core/style/colourscheme.h"
#include "core/style/zoom.h"
#include "support/fixturemodules.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// A verse code is book, chapter and verse in decimal, three digits each for the last two: 19, 119,
// 170.
constexpr quint32 Psalm119Verse170 = 19119170;

// The point size of the first character of the control's text.
qreal ShownPointSize(const RichTextView& control)
{
    // Taken from the document's format, because the control's own font is a separate value that
    // the zoom must leave alone.
    return FormatAt(control, 0).fontPointSize();
}

void TurnWheelWithCtrl(RichTextView& control, int eighthsOfADegree)
{
    // A scrolling control gets its wheel events at the viewport, so the event is aimed at the
    // middle of that.
    const QPointF inside(control.viewport()->rect().center());
    QWheelEvent turn(inside, control.viewport()->mapToGlobal(inside), QPoint(),
                     QPoint(0, eighthsOfADegree), Qt::NoButton, Qt::ControlModifier,
                     Qt::NoScrollPhase, false);
    // Delivered before the call returns, so the new size can be checked right after.
    QApplication::sendEvent(control.viewport(), &turn);
}

// Types the keys as a person does, into the active window, whose shortcuts
// then answer; false when the window does not become active.
bool TypeInto(const ReaderWindow& window, const QString& keys)
{
    window.Frame().activateWindow();
    if (!QTest::qWaitForWindowActive(&window.Frame()))
        return false;
    QTest::keySequence(&window.Frame(), QKeySequence(keys));
    return true;
}

// Whether the start of the verse lies inside the control's viewport.
bool VerseIsInView(const ReaderWindow& window, quint32 code)
{
    // Null when the shown chapter does not hold the verse, which counts as not in view.
    const ChapterVerse* verse = window.Page()->Chapter().FindVerse(code);
    if (!verse)
        return false;
    RichTextView& control = *window.Page()->TextView();
    QTextCursor cursor(control.document());
    cursor.setPosition(verse->start);
    // cursorRect is in viewport coordinates, so no scroll offset is added. The centre decides: a
    // line cut at the edge still counts while its middle shows.
    return control.viewport()->rect().contains(control.cursorRect(cursor).center());
}

} // namespace

class ZoomColoursTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void zoomKeysAndTheWheelResizeTheBibleAndLookupPages_data()
    {
        // Either a key sequence or the word wheel followed by one or more turns, each sent as an
        // event of its own.
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("overLookup"); // the wheel turns over the Lookup page
        QTest::addColumn<int>("zoom");
        QTest::newRow("Ctrl++") << "Ctrl++" << false << 110;
        QTest::newRow("Ctrl+=") << "Ctrl+=" << false << 110;
        QTest::newRow("Ctrl+-") << "Ctrl+-" << false << 90;
        // At 100 this key would change nothing to be seen, so the test sets 125 first for this
        // row.
        QTest::newRow("Ctrl+0 from 125") << "Ctrl+0" << false << 100;
        QTest::newRow("wheel a notch up") << "wheel 120" << false << 110;
        QTest::newRow("wheel two notches down") << "wheel -240" << true << 80;
        // Turns smaller than a notch add up: 40 + 40 + 40 = 120, one step. The 100 of the next row
        // stays short of a notch and changes nothing.
        QTest::newRow("wheel in small turns") << "wheel 40 40 40" << true << 110;
        QTest::newRow("wheel less than a notch") << "wheel 100" << false << 100;
    }

    void zoomKeysAndTheWheelResizeTheBibleAndLookupPages()
    {
        QFETCH(QString, input);
        QFETCH(bool, overLookup);
        QFETCH(int, zoom);
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"), {{1001002, FixtureVerse("the shepherd came")}});
        modules.WriteDictionary(QStringLiteral("Easton"), {{"Shepherd", "one who tends sheep"}});
        QTemporaryDir config;
        ReaderWindow window(config.path());
        window.Session().ShowChapter({1, 1, 2});
        // The double click looks the word up, which gives the Lookup page the text whose size is
        // measured below.
        QVERIFY(window.DoubleClickWord(QStringLiteral("shepherd")));
        RichTextView& bible = *window.Page()->TextView();
        RichTextView& lookup = *window.Lookup()->Text();
        // The style's size of 24 is in half points, so at zoom 100 the text has 12 points.
        QCOMPARE(ShownPointSize(bible), 12.0);
        QCOMPARE(ShownPointSize(lookup), 12.0);

        if (input == u"Ctrl+0") {
            window.Session().Look().SetZoom(125);
            // 12 points at 125 percent.
            QCOMPARE(ShownPointSize(bible), 15.0);
        }
        if (input.startsWith(u"wheel")) {
            // Skips the six characters of "wheel ", so "wheel 40 40 40" leaves three turns.
            for (const QString& turn : input.mid(6).split(u' '))
                TurnWheelWithCtrl(overLookup ? lookup : bible, turn.toInt());
        } else {
            bible.setFocus();
            QVERIFY(TypeInto(window, input));
        }

        QCOMPARE(window.Session().Look().Zoom(), zoom);
        // ZoomedFontSize works in half points as well, so halving gives points. Using it here
        // keeps its rounding out of the comparison.
        const qreal expected = ZoomedFontSize(24, zoom) / 2.0;
        // Both pages are checked whichever one the wheel turned over, as they share one zoom.
        QCOMPARE(ShownPointSize(bible), expected);
        QCOMPARE(ShownPointSize(lookup), expected);
        QCOMPARE(lookup.Text(), QStringLiteral("Shepherd one who tends sheep"));
        // The wheel with Ctrl zooms the reading size, not the control's own font.
        QCOMPARE(bible.font().pointSizeF(), window.Frame().font().pointSizeF());
    }

    void theActiveVerseStaysInViewAsTheSizeChanges()
    {
        StartedReader window;
        window.Session().ShowChapter(DecodeVerseCode(Psalm119Verse170));
        RichTextView& control = *window.Page()->TextView();
        QVERIFY(VerseIsInView(window, Psalm119Verse170));
        // Shows that the page really had to scroll to reach the verse; otherwise going back to the
        // top in the loop would prove nothing.
        QVERIFY(control.verticalScrollBar()->value() > 0);
        for (const char* keys :
             {"Ctrl++", "Ctrl++", "Ctrl++", "Ctrl++", "Ctrl+-", "Ctrl+0", "Ctrl+-", "Ctrl+-"}) {
            // Scrolled away first, so only the zoom can bring the verse back.
            control.verticalScrollBar()->setValue(0);
            QVERIFY(TypeInto(window, QLatin1String(keys)));
            QVERIFY2(VerseIsInView(window, Psalm119Verse170), keys);
        }
        // Ctrl+0 undoes the steps before it, and the two steps down after it lead from 100 over 90
        // to 80.
        QCOMPARE(window.Session().Look().Zoom(), 80);
        QCOMPARE(window.Session().CurrentReference(), DecodeVerseCode(Psalm119Verse170));
    }

    void theZoomIsSavedAfterTheOtherSettingsAndComesBack()
    {
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"));
        QTemporaryDir config;
        {
            ReaderWindow window(config.path());
            QVERIFY(TypeInto(window, QStringLiteral("Ctrl++")));
            // The steps are not even: the first leads from 100 to 110, the second to 125.
            QVERIFY(TypeInto(window, QStringLiteral("Ctrl++")));
            window.Close();
        }
        QFile file(config.filePath(QStringLiteral("Versora/Versora.ini")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // endsWith also demands that no other section or key follows the zoom.
        QVERIFY2(text.endsWith(QStringLiteral("[View]\nZoom=125\n")), qPrintable(text));

        ReaderWindow again(config.path());
        QCOMPARE(again.Session().Look().Zoom(), 125);
        QCOMPARE(ShownPointSize(*again.Page()->TextView()), 15.0);
        // The font size the dialog chose is kept apart from the zoom.
        QCOMPARE(again.SavedStyle().size, 24);
    }

    void aPaletteSwitchRecoloursTheOpenChapter()
    {
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"));
        QTemporaryDir config;
        // Declared before the window, so it is destroyed after it.
        const DesktopPalette restore;
        ReaderWindow window(config.path());
        window.Session().ShowChapter({1, 1, 3});
        const RichTextView& control = *window.Page()->TextView();
        // The position is reused after each palette switch, which works because recolouring leaves
        // the text as it was; that is checked too.
        const qint32 label = FindInText(control, QStringLiteral("Gen 1:4"));
        QVERIFY(label > 0);
        // Reads the control anew at each call: the background, the verse label and the verse text.
        // "Gen 1:4" has seven characters, so label + 8 lies past the label and the character after
        // it.
        const auto colours = [&] {
            return std::tuple{control.palette().color(QPalette::Base),
                              FormatAt(control, label).foreground().color(),
                              FormatAt(control, label + 8).foreground().color()};
        };
        // The same three colours in the same order as above, as the tuples are compared place by
        // place.
        const auto expected = [](ColourScheme scheme) {
            const ColourSet& set = ColoursOf(scheme);
            return std::tuple{ToQColor(set.background), ToQColor(ParseRtfColour(set.verse)),
                              ToQColor(ParseRtfColour(set.normal))};
        };
        QVERIFY(colours() == expected(ColourScheme::Light));
        const QString text = control.Text();

        // No events are processed between this and the checks, so the recolouring has to be done
        // by the time setPalette returns.
        QApplication::setPalette(DarkFusionPalette());
        QCOMPARE(window.Session().Look().Scheme(), ColourScheme::Dark);
        QVERIFY(colours() == expected(ColourScheme::Dark));
        QCOMPARE(control.Text(), text);
        QCOMPARE(window.Session().CurrentReference(), (Reference{1, 1, 3}));

        // Qt derives the whole palette from this one light grey, which makes the desktop light
        // again.
        QApplication::setPalette(QPalette(QColor(239, 239, 239)));
        QVERIFY(colours() == expected(ColourScheme::Light));
    }

    void aDarkDesktopAtStartShowsTheDarkColoursButNotOverEditedOnes()
    {
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"));
        QTemporaryDir config;
        const DesktopPalette restore;
        QApplication::setPalette(DarkFusionPalette());
        {
            ReaderWindow window(config.path());
            QCOMPARE(window.Page()->TextView()->palette().color(QPalette::Base),
                     ToQColor(ColoursOf(ColourScheme::Dark).background));
            window.Close();
        }
        // What was saved is the light look, which a dark desktop does not own.
        const Settings saved(SettingsFileIn(config));
        // White, although the window has just shown the dark background.
        QCOMPARE(saved.ReadText({u"Font", u"background", {}}),
                 QStringLiteral("\\red255\\green255\\blue255"));
        // Written after the first window has closed, so its saving cannot overwrite the value.
        WriteSetting(config, QStringLiteral("Font"), QStringLiteral("background"),
                     QStringLiteral("\\red250\\green240\\blue230"));
        ReaderWindow edited(config.path());
        // The desktop is still dark here, yet the edited colour wins over the dark scheme.
        QCOMPARE(edited.Page()->TextView()->palette().color(QPalette::Base), QColor(250, 240, 230));
    }
};

QTEST_MAIN(ZoomColoursTest)
#include "zoomcolours_test.moc"
