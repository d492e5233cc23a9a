/*
 * Opens the compare page on a KJV and a WEB that ends before John, and checks its text as the
 * active verse changes. The verse goes from the session to the page, and from there to the
 * clipboard through the copy button. The page reads only while it is in front, so the second test
 * looks at it first behind the search page and then in front.
 */
#include "readerwindow.h"

#include "support/fixturemodules.h"
#include "ui/pages/bodyview.h"
#include "ui/pages/comparepage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QtTest>

// Go → "Compare Verse" on the whole window: the active verse in every
// translation, following the verse, and copied with the references.
class CompareTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theCommandShowsTheActiveVerseInEveryTranslationAndFollowsIt()
    {
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"), {{43003016, "For God so loved the world"},
                                                   {43003017, "For God sent not his Son"}});
        // A hundred rows do not reach John, so the page has to say that the verse is missing here.
        modules.WriteShortBible(QStringLiteral("WEB"), 100);
        QTemporaryDir config;
        ReaderWindow window(config.path());
        window.Session().GoToReference({43, 3, 16});
        QVERIFY(ShowActive(window));
        // The keys go to the frame as a shortcut, and Qt fires shortcuts in the active window,
        // which is why ShowActive comes first.
        QTest::keyClick(&window.Frame(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        ComparePage& page = *window.Bottom()->Compare();
        QCOMPARE(window.Bottom()->currentWidget(), &page);
        const QString shown = page.Text()->Text();
        QVERIFY2(shown.contains(QStringLiteral("For God so loved the world")), qPrintable(shown));
        QVERIFY(shown.contains(QStringLiteral("Not in this translation")));
        QVERIFY(shown.startsWith(QStringLiteral("John 3:16")));

        window.Session().StepToNextVerse();
        QVERIFY(page.Text()->Text().contains(QStringLiteral("For God sent not his Son")));

        // Emptied first, so that the text found afterwards can come only from the button.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(page.CopyButton(), Qt::LeftButton);
        // A single line: the WEB lacks the verse and is left out of the copy, although the page
        // lists it.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("John 3:17 (KJV) For God sent not his Son\n"));
        QVERIFY(window.errors.shown.isEmpty());
        window.Frame().grab().save(QStringLiteral("/tmp/shots/compare-page.png"));
    }

    // Behind another page it reads nothing, and catches up when it comes
    // to the front.
    void aPageBehindCatchesUpWhenItComesToTheFront()
    {
        StartedReader window({{1001002, "And the earth was without form"}});
        // In front once and then covered by the search page, so that it holds an earlier verse
        // when 1:2 becomes active.
        window.Bottom()->setCurrentWidget(window.Bottom()->Compare());
        window.Bottom()->setCurrentWidget(window.Search());
        window.Session().ShowChapter({1, 1, 2});
        QVERIFY(!window.Bottom()->Compare()->Text()->Text().contains(QStringLiteral("without form")));
        window.Bottom()->setCurrentWidget(window.Bottom()->Compare());
        QVERIFY(window.Bottom()->Compare()->Text()->Text().contains(QStringLiteral("without form")));
    }
};

QTEST_MAIN(CompareTest)
#include "compare_test.moc"
