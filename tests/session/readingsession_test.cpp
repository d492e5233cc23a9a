#include "core/session/readingsession.h"

#include "core/modules/biblemodule.h"

#include "support/capturingsink.h"
#include "support/fixturemodules.h"
#include "support/temporarysettings.h"

#include <gtest/gtest.h>

namespace {

// A session with a record of every signal it sent, in order.
class HeardSession {
public:
    explicit HeardSession(Reference current = {1, 1, 1}) : session({current, {}})
    {
        QObject::connect(&session, &ReadingSession::chapterRequested, &session,
                         [this] { heard.append(QStringLiteral("chapter")); });
        QObject::connect(&session, &ReadingSession::searchRequested, &session,
                         [this] { heard.append(QStringLiteral("search")); });
        QObject::connect(&session, &ReadingSession::navigationListChanged, &session,
                         [this](NavigationDisplay list) {
                             heard.append(QStringLiteral("list %1").arg(int(list)));
                         });
        QObject::connect(&session, &ReadingSession::searchHitsCounted, &session, [this](quint32 count) {
            heard.append(QStringLiteral("counted %1").arg(count));
        });
        QObject::connect(&session, &ReadingSession::lookupRequested, &session,
                         [this] { heard.append(QStringLiteral("lookup")); });
        QObject::connect(&session, &ReadingSession::activeVerseMoved, &session,
                         [this](quint32 previous) {
                             heard.append(QStringLiteral("moved from %1").arg(previous));
                         });
    }

    ReadingSession session;
    QStringList heard;
};

const QString ListHistory = QStringLiteral("list %1").arg(int(NavigationDisplay::History));
const QString ListBookTree = QStringLiteral("list %1").arg(int(NavigationDisplay::BookTree));
const QString ListSearchHits = QStringLiteral("list %1").arg(int(NavigationDisplay::SearchHits));

TEST(ReadingSessionChapters, StepsAskForTheNewChapterAndStayStillAtTheEndsOfTheCanon)
{
    struct Case {
        Reference from;
        void (ReadingSession::*step)();
        Reference to;
        bool asks;
    };
    const Case cases[] = {
        {{1, 50, 26}, &ReadingSession::StepToNextChapter, {2, 1, 1}, true},
        {{2, 1, 5}, &ReadingSession::StepToPreviousChapter, {1, 50, 1}, true},
        {{66, 22, 21}, &ReadingSession::StepToNextChapter, {66, 22, 21}, false},
        {{1, 1, 7}, &ReadingSession::StepToPreviousChapter, {1, 1, 7}, false},
    };
    for (const Case& c : cases) {
        HeardSession heard(c.from);
        (heard.session.*c.step)();
        EXPECT_EQ(heard.session.CurrentReference(), c.to);
        EXPECT_EQ(heard.heard, c.asks ? QStringList{"chapter"} : QStringList{});
        // Only a shown chapter enters the history, and the page shows it.
        EXPECT_TRUE(heard.session.History().isEmpty());
    }
}

TEST(ReadingSessionChapters, AChosenChapterAndAClickedVerseBecomeCurrent)
{
    HeardSession heard;
    heard.session.ShowChapter({19, 23, 1});
    EXPECT_EQ(heard.session.CurrentReference(), (Reference{19, 23, 1}));
    heard.session.MakeVerseActive(19023004);
    EXPECT_EQ(heard.session.CurrentReference(), (Reference{19, 23, 4}));
    EXPECT_EQ(heard.session.History(), QList<quint32>{19023004});
    heard.session.ShowCurrentChapter();
    EXPECT_EQ(heard.heard, (QStringList{"chapter", "chapter"}));
}

TEST(ReadingSessionLook, AChangedLookAsksForTheCurrentChapterAgain)
{
    const TemporarySettings settings;
    HeardSession heard({19, 119, 170});
    heard.session.Look().Load(settings);
    heard.heard.clear();
    heard.session.Look().ZoomIn();
    heard.session.Look().SetScheme(ColourScheme::Dark);
    EXPECT_EQ(heard.heard, (QStringList{"chapter", "chapter"}));
    // At the largest zoom a further step changes nothing and asks for nothing.
    heard.session.Look().SetZoom(LargestZoom);
    heard.heard.clear();
    heard.session.Look().ZoomIn();
    EXPECT_TRUE(heard.heard.isEmpty());
    EXPECT_EQ(heard.session.CurrentReference(), (Reference{19, 119, 170}));
}

// A verse step inside the chapter moves the marks as a click does and enters
// the history; across an edge it asks for the chapter, which the page then
// adds to the history itself.
TEST(ReadingSessionVerses, StepsMoveWithinTheChapterOrAskForTheNeighbouringOne)
{
    struct Case {
        Reference from;
        void (ReadingSession::*step)();
        Reference to;
        QStringList heard;
        QList<quint32> history;
    };
    const Case cases[] = {
        {{1, 1, 1}, &ReadingSession::StepToNextVerse, {1, 1, 2}, {"moved from 1001001"}, {1001002}},
        {{1, 1, 2}, &ReadingSession::StepToPreviousVerse, {1, 1, 1}, {"moved from 1001002"}, {1001001}},
        {{1, 1, 1}, &ReadingSession::StepToPreviousVerse, {1, 1, 1}, {}, {}},
        {{1, 1, 31}, &ReadingSession::StepToNextVerse, {1, 2, 1}, {"chapter"}, {}},
        {{1, 2, 1}, &ReadingSession::StepToPreviousVerse, {1, 1, 31}, {"chapter"}, {}},
        {{1, 50, 26}, &ReadingSession::StepToNextVerse, {2, 1, 1}, {"chapter"}, {}},
        {{2, 1, 1}, &ReadingSession::StepToPreviousVerse, {1, 50, 26}, {"chapter"}, {}},
        {{66, 22, 21}, &ReadingSession::StepToNextVerse, {66, 22, 21}, {}, {}},
        {{66, 22, 21}, &ReadingSession::StepToPreviousVerse, {66, 22, 20}, {"moved from 66022021"}, {66022020}},
        // A saved reference the canon lacks goes nowhere.
        {{1, 1, 40}, &ReadingSession::StepToNextVerse, {1, 1, 40}, {}, {}},
    };
    for (const Case& c : cases) {
        HeardSession heard(c.from);
        (heard.session.*c.step)();
        const std::string from = ReferenceLabel(c.from).toStdString();
        EXPECT_EQ(heard.session.CurrentReference(), c.to) << from;
        EXPECT_EQ(heard.heard, c.heard) << from;
        EXPECT_EQ(heard.session.History(), c.history) << from;
    }
}

// Go to Reference takes the way of a click in the history: the verse heads
// the history and the history is shown, whichever list was shown before.
TEST(ReadingSessionChapters, GoingToAReferenceShowsItAtTheHeadOfTheHistory)
{
    HeardSession heard;
    heard.session.AddToHistory(1001001);
    heard.session.GoToReference({43, 3, 16});
    EXPECT_EQ(heard.session.CurrentReference(), (Reference{43, 3, 16}));
    EXPECT_EQ(heard.session.History(), (QList<quint32>{43003016, 1001001}));
    EXPECT_EQ(heard.session.Display(), NavigationDisplay::History);
    heard.session.GoToReference({1, 1, 1});
    EXPECT_EQ(heard.session.History(), (QList<quint32>{1001001, 43003016}));
    EXPECT_EQ(heard.heard, (QStringList{ListHistory, ListHistory}));
}

TEST(ReadingSessionHistory, KeepsTheTwentyNewestChapters)
{
    ReadingSession session;
    for (qint32 chapter = 1; chapter <= 21; ++chapter)
        session.AddToHistory(EncodeVerseCode({1, chapter, 1}));
    const QList<quint32>& history = session.History();
    ASSERT_EQ(history.size(), ReadingSession::HistoryCapacity);
    EXPECT_EQ(history.first(), EncodeVerseCode({1, 21, 1}));
    EXPECT_EQ(history.last(), EncodeVerseCode({1, 2, 1}));
    EXPECT_FALSE(history.contains(EncodeVerseCode({1, 1, 1})));
}

TEST(ReadingSessionHistory, ARepeatedCodeMovesToTheFrontWithoutGrowing)
{
    ReadingSession session;
    for (const quint32 code : {1001001u, 1002001u, 1003001u, 1001001u})
        session.AddToHistory(code);
    EXPECT_EQ(session.History(), (QList<quint32>{1001001, 1003001, 1002001}));
}

TEST(ReadingSessionLists, AnEmptyHistoryOrNoHitsLeaveTheListAsItIs)
{
    HeardSession heard;
    EXPECT_EQ(heard.session.Display(), NavigationDisplay::BookTree);
    heard.session.ShowHistory();
    heard.session.ShowSearchHits();
    EXPECT_EQ(heard.session.Display(), NavigationDisplay::BookTree);
    // The hits are counted even when there is none, for the caption.
    EXPECT_EQ(heard.heard, QStringList{"counted 0"});

    heard.session.AddToHistory(1001001);
    heard.session.ShowHistory();
    EXPECT_EQ(heard.session.Display(), NavigationDisplay::History);
    heard.session.ShowBookTree();
    EXPECT_EQ(heard.session.Display(), NavigationDisplay::BookTree);
    EXPECT_EQ(heard.heard, (QStringList{"counted 0", ListHistory, ListBookTree}));
}

TEST(ReadingSessionLookup, TheWordIsKeptAndAskedFor)
{
    HeardSession heard;
    heard.session.LookUp(QStringLiteral("<430>"));
    EXPECT_EQ(heard.session.LookupWord(), u"<430>");
    EXPECT_EQ(heard.heard, QStringList{"lookup"});
}

class ReadingSessionSearch : public ::testing::Test {
protected:
    [[nodiscard]] std::shared_ptr<const BibleModule> Kjv() const
    {
        return BibleModule::Open(m_modules.Path(QStringLiteral("KJV")), FixtureModules::Password());
    }

    FixtureModules m_modules;
    CapturingSink m_sink;
    HeardSession m_heard;
};

TEST_F(ReadingSessionSearch, HitsAreListedAfterTheSearchRuns)
{
    m_modules.WriteBible(QStringLiteral("KJV"),
                         {{1001002, "the lamb"}, {43001029, "Behold the Lamb of God"}});
    ASSERT_TRUE(m_heard.session.Search(QStringLiteral("lamb"), {}));
    ASSERT_TRUE(m_heard.session.RunSearch(*Kjv()));
    EXPECT_EQ(m_heard.session.SearchHits().count, 2u);
    EXPECT_EQ(m_heard.session.Display(), NavigationDisplay::SearchHits);
    EXPECT_EQ(m_heard.heard, (QStringList{"search", "counted 2", ListSearchHits}));
    EXPECT_TRUE(m_sink.shown.isEmpty());
}

TEST_F(ReadingSessionSearch, AFailedSearchIsReportedAndListsNothing)
{
    m_modules.WriteBible(QStringLiteral("KJV"));
    ASSERT_EQ(m_modules.Execute(QStringLiteral("KJV"), QStringLiteral("drop table SearchText")),
              QString());
    ASSERT_TRUE(m_heard.session.Search(QStringLiteral("lamb"), {}));
    EXPECT_FALSE(m_heard.session.RunSearch(*Kjv()));
    EXPECT_EQ(m_heard.session.Display(), NavigationDisplay::BookTree);
    EXPECT_EQ(m_heard.heard, QStringList{"search"});
    EXPECT_EQ(m_sink.shown.size(), 1);
}

} // namespace
