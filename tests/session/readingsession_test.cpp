#include "core/session/readingsession.h"

#include "core/modules/biblemodule.h"

#include "support/capturingsink.h"
#include "support/fixturemodules.h"
#include "support/fixturetranslations.h"
#include "support/temporarysettings.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// Which of the reader's own lists is shown.
QString ListName(const NavigationList& list)
{
    if (dynamic_cast<const HistoryList*>(&list))
        return QStringLiteral("history");
    if (dynamic_cast<const BookTreeList*>(&list))
        return QStringLiteral("book tree");
    if (dynamic_cast<const SearchHitsList*>(&list))
        return QStringLiteral("hits");
    if (dynamic_cast<const TranslationHitsList*>(&list))
        return QStringLiteral("hits per translation");
    if (dynamic_cast<const BookmarksList*>(&list))
        return QStringLiteral("bookmarks");
    if (dynamic_cast<const NotesList*>(&list))
        return QStringLiteral("notes");
    return QStringLiteral("another list");
}

// A session with a record of every signal it sent, in order.
class HeardSession {
public:
    explicit HeardSession(Reference current = {1, 1, 1}) : session({current, {}})
    {
        QObject::connect(&session, &ReadingSession::chapterRequested, &session,
                         [this] { heard.append(QStringLiteral("chapter")); });
        QObject::connect(&session, &ReadingSession::navigationListChanged, &session, [this] {
            heard.append(QStringLiteral("list ") + ListName(session.ShownList()));
        });
        QObject::connect(&session, &ReadingSession::searchHitsCounted, &session,
                         [this](qsizetype count) {
                             heard.append(QStringLiteral("counted %1").arg(count));
                         });
        QObject::connect(&session, &ReadingSession::marksChanged, &session,
                         [this] { heard.append(QStringLiteral("marks")); });
        QObject::connect(&session, &ReadingSession::translationBroughtToFront, &session,
                         [this](qsizetype index) {
                             heard.append(QStringLiteral("front %1").arg(index));
                         });
        QObject::connect(&session, &ReadingSession::lookupRequested, &session,
                         [this] { heard.append(QStringLiteral("lookup")); });
        QObject::connect(&session, &ReadingSession::activeVerseChanged, &session, [this] {
            heard.append(QStringLiteral("verse %1").arg(EncodeVerseCode(session.CurrentReference())));
        });
    }

    ReadingSession session;
    QStringList heard;
};

const QString ListHistory = QStringLiteral("list history");
const QString ListBookTree = QStringLiteral("list book tree");
const QString ListSearchHits = QStringLiteral("list hits");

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
        const QString verse = QStringLiteral("verse %1").arg(EncodeVerseCode(c.to));
        EXPECT_EQ(heard.heard, c.asks ? (QStringList{"chapter", verse}) : QStringList{});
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
    EXPECT_EQ(heard.heard,
              (QStringList{"chapter", "verse 19023001", "verse 19023004", "chapter"}));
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

// A verse step inside the chapter makes the verse active as a click does and
// enters the history; across an edge it asks for the chapter, which the page
// then adds to the history itself.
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
        {{1, 1, 1}, &ReadingSession::StepToNextVerse, {1, 1, 2}, {"verse 1001002"}, {1001002}},
        {{1, 1, 2}, &ReadingSession::StepToPreviousVerse, {1, 1, 1}, {"verse 1001001"}, {1001001}},
        {{1, 1, 1}, &ReadingSession::StepToPreviousVerse, {1, 1, 1}, {}, {}},
        {{1, 1, 31}, &ReadingSession::StepToNextVerse, {1, 2, 1}, {"chapter", "verse 1002001"}, {}},
        {{1, 2, 1}, &ReadingSession::StepToPreviousVerse, {1, 1, 31}, {"chapter", "verse 1001031"}, {}},
        {{1, 50, 26}, &ReadingSession::StepToNextVerse, {2, 1, 1}, {"chapter", "verse 2001001"}, {}},
        {{2, 1, 1}, &ReadingSession::StepToPreviousVerse, {1, 50, 26}, {"chapter", "verse 1050026"}, {}},
        {{66, 22, 21}, &ReadingSession::StepToNextVerse, {66, 22, 21}, {}, {}},
        {{66, 22, 21}, &ReadingSession::StepToPreviousVerse, {66, 22, 20}, {"verse 66022020"}, {66022020}},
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
    EXPECT_EQ(ListName(heard.session.ShownList()), u"history");
    heard.session.GoToReference({1, 1, 1});
    EXPECT_EQ(heard.session.History(), (QList<quint32>{1001001, 43003016}));
    EXPECT_EQ(heard.heard,
              (QStringList{ListHistory, "verse 43003016", ListHistory, "verse 1001001"}));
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
    EXPECT_EQ(ListName(heard.session.ShownList()), u"book tree");
    heard.session.ShowHistory();
    heard.session.ShowSearchHits();
    EXPECT_EQ(ListName(heard.session.ShownList()), u"book tree");
    // The hits are counted even when there is none, for the caption.
    EXPECT_EQ(heard.heard, QStringList{"counted 0"});

    heard.session.AddToHistory(1001001);
    heard.session.ShowHistory();
    EXPECT_EQ(ListName(heard.session.ShownList()), u"history");
    heard.session.ShowBookTree();
    EXPECT_EQ(ListName(heard.session.ShownList()), u"book tree");
    EXPECT_EQ(heard.heard, (QStringList{"counted 0", ListHistory, ListBookTree}));
}

TEST(ReadingSessionLookup, TheWordIsKeptAndAskedFor)
{
    HeardSession heard;
    heard.session.LookUp(QStringLiteral("<430>"));
    EXPECT_EQ(heard.session.LookupWord(), u"<430>");
    EXPECT_EQ(heard.heard, QStringList{"lookup"});
}

// The marks a chapter is shown with follow the list shown: a chapter chosen in
// the book tree has no verse background, one reached from the history has
// it, one reached from the hits has the search words too; a further mark
// source adds its own.
TEST(ReadingSessionMarks, ComeFromTheListShownAndEveryMarkSource)
{
    FixtureModules modules;
    modules.WriteBible(QStringLiteral("KJV"), {{19023001, "The Lord is my shepherd"}});
    HeardSession heard({19, 23, 1});
    OpenFixtureTranslations(heard.session, {QStringLiteral("KJV")});
    ChapterMarks marks = heard.session.MarksOfChapter();
    EXPECT_EQ(marks.activeVerse, 19023001u);
    EXPECT_FALSE(marks.activeBackground);

    heard.session.AddToHistory(19023001);
    heard.session.ShowHistory();
    EXPECT_TRUE(heard.session.MarksOfChapter().activeBackground);
    EXPECT_TRUE(heard.session.MarksOfChapter().searchTerms.isEmpty());

    ASSERT_TRUE(heard.session.Search(QStringLiteral("lord shepherd"), {}));
    // A chapter step keeps the hits listed, and so their marks.
    heard.session.StepToNextChapter();
    marks = heard.session.MarksOfChapter();
    EXPECT_EQ(marks.activeVerse, 19024001u);
    EXPECT_TRUE(marks.activeBackground);
    EXPECT_EQ(marks.searchTerms, (QStringList{"lord", "shepherd"}));

    heard.session.AddMarkSource([](const Reference& current, const QString&, ChapterMarks& marks) {
        marks.searchTerms.append(ReferenceLabel(current));
    });
    EXPECT_EQ(heard.session.MarksOfChapter().searchTerms,
              (QStringList{"lord", "shepherd", "Ps 24:1"}));
    heard.session.ShowBookTree();
    EXPECT_EQ(heard.session.MarksOfChapter().searchTerms, QStringList{"Ps 24:1"});
}

QList<Bookmark> BookmarksOn(const QList<quint32>& codes)
{
    QList<Bookmark> bookmarks;
    for (const quint32 code : codes)
        bookmarks.append({code, {}, {}});
    return bookmarks;
}

// The bookmarks list in the order given with their count in the caption, and
// a change lists a shown list anew and asks for the chapter's marks anew,
// which the study file gives (studymarksource_test.cpp); none at all are not
// shown.
TEST(ReadingSessionMarks, BookmarksListAnewAndShowTheirMarks)
{
    HeardSession heard({19, 23, 1});
    heard.session.ShowBookmarks();
    EXPECT_TRUE(heard.heard.isEmpty());
    heard.session.SetBookmarks(BookmarksOn({19022031, 19023001, 19023006, 19024001}));
    EXPECT_EQ(heard.heard, QStringList{"marks"});
    heard.heard.clear();
    heard.session.ShowBookmarks();
    EXPECT_EQ(heard.session.ShownList().Caption(), QStringLiteral("Versora [4 Bookmarks]"));
    const QList<NavigationEntry> entries = heard.session.ShownList().Entries();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries.first().text, QStringLiteral("Ps 22:31"));
    heard.heard.clear();
    heard.session.SetBookmarks(BookmarksOn({19023006}));
    EXPECT_EQ(heard.heard, (QStringList{"list bookmarks", "marks"}));
    EXPECT_EQ(heard.session.ShownList().Caption(), QStringLiteral("Versora [1 Bookmarks]"));
}

// A verse that gains or loses its note takes its place in canon order; the
// Notes list counts them in the caption, is listed anew when shown, and
// selects the current verse only, so listing it anew never moves the reader.
TEST(ReadingSessionMarks, NotedVersesListInOrderAndSelectOnlyTheCurrentVerse)
{
    HeardSession heard({19, 23, 1});
    heard.session.SetNotes({19022031, 19024001});
    heard.session.ShowNotes();
    EXPECT_EQ(heard.session.ShownList().Caption(), QStringLiteral("Versora [2 Notes]"));
    const auto selected = [&] {
        return heard.session.ShownList().EntryToSelect(heard.session.ShownList().Entries());
    };
    EXPECT_EQ(selected(), std::nullopt);
    heard.heard.clear();
    heard.session.SetNoted(19023001, true);
    EXPECT_EQ(heard.session.Notes(), (QList<quint32>{19022031, 19023001, 19024001}));
    EXPECT_EQ(heard.heard, (QStringList{"list notes", "marks"}));
    EXPECT_EQ(selected(), std::optional<quint32>(19023001));
    heard.heard.clear();
    // What the list holds already changes nothing.
    heard.session.SetNoted(19023001, true);
    heard.session.SetNoted(19023002, false);
    EXPECT_TRUE(heard.heard.isEmpty());
    heard.session.SetNoted(19022031, false);
    EXPECT_EQ(heard.session.Notes(), (QList<quint32>{19023001, 19024001}));
    EXPECT_EQ(heard.session.ShownList().Caption(), QStringLiteral("Versora [2 Notes]"));
}

// The Bookmarks list by date, newest first, and those of one label.
TEST(ReadingSessionMarks, TheBookmarksListListsAsChosen)
{
    HeardSession heard({19, 23, 1});
    const auto day = [](int d) {
        return QDateTime(QDate(2026, 12, d), QTime(9, 0), QTimeZone::utc());
    };
    heard.session.SetBookmarks({{19022031, day(3), {"psalm"}},
                                {19023001, day(1), {"psalm", "shepherd"}},
                                {19023006, day(4), {}},
                                {19024001, day(2), {"psalm"}}});
    const auto listed = [&] {
        QStringList texts;
        for (const NavigationEntry& entry : heard.session.ShownList().Entries())
            texts.append(entry.text);
        return texts;
    };
    heard.session.ChooseBookmarkList({BookmarkOrder::NewestFirst, std::nullopt});
    EXPECT_FALSE(dynamic_cast<const BookmarksList*>(&heard.session.ShownList()));
    heard.session.ShowBookmarks();
    EXPECT_EQ(listed(), (QStringList{"Ps 23:6", "Ps 22:31", "Ps 24:1", "Ps 23:1"}));
    heard.heard.clear();
    heard.session.ChooseBookmarkList({BookmarkOrder::NewestFirst, QStringLiteral("psalm")});
    EXPECT_EQ(heard.heard, QStringList{"list bookmarks"});
    EXPECT_EQ(listed(), (QStringList{"Ps 22:31", "Ps 24:1", "Ps 23:1"}));
    heard.session.ChooseBookmarkList({BookmarkOrder::Canon, QStringLiteral("psalm")});
    EXPECT_EQ(listed(), (QStringList{"Ps 22:31", "Ps 23:1", "Ps 24:1"}));
    EXPECT_EQ(heard.session.ShownList().Caption(), QStringLiteral("Versora [3 Bookmarks: psalm]"));
    heard.session.ChooseBookmarkList({BookmarkOrder::Canon, QStringLiteral("none has it")});
    EXPECT_EQ(listed(), QStringList());
    EXPECT_EQ(heard.session.ShownList().Caption(),
              QStringLiteral("Versora [0 Bookmarks: none has it]"));
}

class ReadingSessionSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_modules.WriteBible(QStringLiteral("KJV"),
                             {{1001002, "the lamb"}, {43001029, "Behold the Lamb of God"}});
        m_modules.WriteBible(QStringLiteral("WEB"), {{43001029, "Look, the Lamb of God"}});
        OpenFixtureTranslations(m_heard.session, {QStringLiteral("KJV"), QStringLiteral("WEB")});
    }

    FixtureModules m_modules;
    CapturingSink m_sink;
    HeardSession m_heard;
};

TEST_F(ReadingSessionSearch, TheTranslationInFrontIsSearchedAndItsHitsListed)
{
    ASSERT_TRUE(m_heard.session.Search(QStringLiteral("lamb"), {}));
    EXPECT_EQ(m_heard.session.Hits(), (SearchHits{1001002, 43001029}));
    EXPECT_EQ(ListName(m_heard.session.ShownList()), u"hits");
    m_heard.session.BringTranslationToFront(1);
    ASSERT_TRUE(m_heard.session.Search(QStringLiteral("lamb"), {}));
    EXPECT_EQ(m_heard.session.Hits(), SearchHits{43001029});
    // The hits list chooses its first entry through the pane, which this
    // session has not: no chapter is asked for here.
    EXPECT_EQ(m_heard.heard, (QStringList{"counted 2", ListSearchHits, "counted 1", ListSearchHits}));
    EXPECT_TRUE(m_sink.shown.isEmpty());
}

TEST_F(ReadingSessionSearch, AFailedSearchIsReportedAndKeepsTheHitsAndTheList)
{
    ASSERT_TRUE(m_heard.session.Search(QStringLiteral("lamb"), {}));
    m_heard.session.ShowBookTree();
    m_heard.heard.clear();
    m_modules.WriteBible(QStringLiteral("Plain"));
    ASSERT_EQ(m_modules.Execute(QStringLiteral("Plain"), QStringLiteral("drop table SearchText")),
              QString());
    OpenFixtureTranslations(m_heard.session, {QStringLiteral("Plain")});
    EXPECT_TRUE(m_heard.session.Search(QStringLiteral("behold"), {}));
    EXPECT_EQ(m_heard.session.Hits(), (SearchHits{1001002, 43001029}));
    EXPECT_EQ(ListName(m_heard.session.ShownList()), u"book tree");
    EXPECT_TRUE(m_heard.heard.isEmpty());
    EXPECT_EQ(m_sink.shown.size(), 1);
}

// The notes are searched through the finder with every field a word, the
// book range of the choices, and their hits listed without the search words
// marked; a finder that fails leaves the hits as they were.
TEST_F(ReadingSessionSearch, TheNotesAreSearchedThroughTheFinder)
{
    QList<SearchRequest> asked;
    std::optional<SearchHits> answer = SearchHits{19023001};
    m_heard.session.SetNoteFinder([&](const SearchRequest& request) {
        asked.append(request);
        return answer;
    });
    SearchChoices choices;
    choices.fromBookIndex = 18;
    choices.toBookIndex = 18;
    ASSERT_TRUE(m_heard.session.SearchNotes(QStringLiteral("H430 lamb"), choices));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().words, (QStringList{"H430", "lamb"}));
    EXPECT_EQ(asked.first().bounds, BookRangeBounds(18, 18));
    EXPECT_EQ(m_heard.session.Hits(), SearchHits{19023001});
    EXPECT_EQ(m_heard.heard, (QStringList{"counted 1", ListSearchHits}));
    EXPECT_FALSE(m_heard.session.ShownList().MarksSearchWords());
    EXPECT_TRUE(m_heard.session.MarksOfChapter().searchTerms.isEmpty());

    answer.reset();
    m_heard.heard.clear();
    EXPECT_TRUE(m_heard.session.SearchNotes(QStringLiteral("grace"), {}));
    EXPECT_EQ(m_heard.session.Hits(), SearchHits{19023001});
    EXPECT_TRUE(m_heard.heard.isEmpty());

    // The text is searched again as before, its words marked.
    ASSERT_TRUE(m_heard.session.Search(QStringLiteral("lamb"), {}));
    EXPECT_TRUE(m_heard.session.ShownList().MarksSearchWords());
    EXPECT_TRUE(m_sink.shown.isEmpty());
}

// The text of each entry, its children indented, with the verse it shows and
// the translation it shows it in ("-" for the one in front).
QStringList Outline(const QList<NavigationEntry>& entries, const QString& indent = {})
{
    QStringList lines;
    for (const NavigationEntry& entry : entries) {
        const QString translation =
            entry.translation ? QString::number(*entry.translation) : QStringLiteral("-");
        lines.append(QStringLiteral("%1%2 %3 %4").arg(indent, entry.text).arg(entry.code).arg(translation));
        lines += Outline(entry.children, indent + QStringLiteral("  "));
    }
    return lines;
}

// Every translation open is searched with the one request, its hits grouped
// under its code and count in the order of the tabs, counted together; the
// first hit is the one to select, and the search words are marked.
TEST_F(ReadingSessionSearch, EveryTranslationIsSearchedAndItsHitsListedInGroups)
{
    m_heard.session.BringTranslationToFront(1);
    ASSERT_TRUE(m_heard.session.SearchEveryTranslation(QStringLiteral("lamb"), {}));
    const QList<TranslationHits>& found = m_heard.session.HitsPerTranslation();
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].hits, (SearchHits{1001002, 43001029}));
    EXPECT_EQ(found[1].hits, SearchHits{43001029});
    EXPECT_EQ(m_heard.heard, (QStringList{"counted 3", "list hits per translation"}));
    const NavigationList& list = m_heard.session.ShownList();
    const QList<NavigationEntry> entries = list.Entries();
    EXPECT_EQ(Outline(entries), (QStringList{"KJV (2) 1001002 0", "  Gen 1:2 1001002 0",
                                             "  John 1:29 43001029 0", "WEB (1) 43001029 1",
                                             "  John 1:29 43001029 1"}));
    EXPECT_EQ(list.EntryToSelect(entries), 1001002u);
    EXPECT_TRUE(list.MarksSearchWords());
    EXPECT_EQ(m_heard.session.MarksOfChapter().searchTerms, QStringList{"lamb"});
    EXPECT_EQ(list.Summary(), QStringLiteral("KJV: 2 hits in 2 books\nGen 1, John 1\n"
                                             "WEB: 1 hit in 1 book\nJohn 1"));
    // The search of one translation is as it was, and the hits asked for
    // again are its own.
    ASSERT_TRUE(m_heard.session.Search(QStringLiteral("lamb"), {}));
    EXPECT_EQ(m_heard.session.Hits(), SearchHits{43001029});
    EXPECT_EQ(ListName(m_heard.session.ShownList()), u"hits");
    EXPECT_TRUE(m_sink.shown.isEmpty());
}

// A translation without the words keeps its heading, which leads nowhere, and
// the first hit of a later group is the one selected; with no hit anywhere
// the count is told and the list stays, as for one translation.
TEST_F(ReadingSessionSearch, AGroupWithoutHitsKeepsItsHeading)
{
    ASSERT_TRUE(m_heard.session.SearchEveryTranslation(QStringLiteral("look"), {}));
    const QList<NavigationEntry> entries = m_heard.session.ShownList().Entries();
    EXPECT_EQ(Outline(entries), (QStringList{"KJV (0) 0 0", "WEB (1) 43001029 1",
                                             "  John 1:29 43001029 1"}));
    EXPECT_EQ(m_heard.session.ShownList().EntryToSelect(entries), 43001029u);
    m_heard.session.ShowBookTree();
    m_heard.heard.clear();
    ASSERT_TRUE(m_heard.session.SearchEveryTranslation(QStringLiteral("zebulun"), {}));
    EXPECT_EQ(m_heard.heard, QStringList{"counted 0"});
    EXPECT_EQ(ListName(m_heard.session.ShownList()), u"book tree");
}

// A translation that cannot be searched is reported and left out; when none
// can, the hits and the list stay as they were.
TEST_F(ReadingSessionSearch, ATranslationThatCannotBeSearchedIsReportedAndLeftOut)
{
    m_modules.WriteBible(QStringLiteral("Plain"));
    ASSERT_EQ(m_modules.Execute(QStringLiteral("Plain"), QStringLiteral("drop table SearchText")),
              QString());
    OpenFixtureTranslations(m_heard.session, {QStringLiteral("Plain"), QStringLiteral("WEB")});
    ASSERT_TRUE(m_heard.session.SearchEveryTranslation(QStringLiteral("lamb"), {}));
    EXPECT_EQ(m_sink.shown.size(), 1);
    EXPECT_EQ(Outline(m_heard.session.ShownList().Entries()),
              (QStringList{"WEB (1) 43001029 1", "  John 1:29 43001029 1"}));

    OpenFixtureTranslations(m_heard.session, {QStringLiteral("Plain")});
    m_heard.heard.clear();
    m_sink.shown.clear();
    EXPECT_TRUE(m_heard.session.SearchEveryTranslation(QStringLiteral("behold"), {}));
    EXPECT_EQ(m_sink.shown.size(), 1);
    EXPECT_TRUE(m_heard.heard.isEmpty());
    EXPECT_EQ(m_heard.session.HitsPerTranslation().at(1).hits, SearchHits{43001029});
}

// A verse chosen in another translation's group brings that translation to
// the front, whose page then shows the chapter; in the one in front the
// chapter is asked for as a click in any list asks for it.
TEST_F(ReadingSessionSearch, AVerseShownInATranslationBringsItToTheFront)
{
    m_heard.session.ShowChapterIn(1, {43, 1, 29});
    EXPECT_EQ(m_heard.session.Texts().FrontIndex(), 1);
    EXPECT_EQ(m_heard.session.CurrentReference(), (Reference{43, 1, 29}));
    m_heard.session.ShowChapterIn(1, {1, 1, 2});
    m_heard.session.ShowChapterIn(5, {19, 23, 1});
    EXPECT_EQ(m_heard.session.Texts().FrontIndex(), 1);
    EXPECT_EQ(m_heard.heard, (QStringList{"front 1", "verse 43001029", "chapter", "verse 1001002",
                                          "chapter", "verse 19023001"}));
}

// What the Search command does with the text before any module is asked:
// too short changes nothing; anything else enters the recent searches; no
// word at all, or words mixed with Strong's numbers, leave the search as it
// was (the mixture is told); a bad book index changes nothing at all.
TEST_F(ReadingSessionSearch, TextThatIsNoSearchLeavesTheSearchAsItWas)
{
    ASSERT_TRUE(m_heard.session.Search(QStringLiteral("lamb"), {}));
    const SearchRequest earlier = m_heard.session.CurrentSearch();
    struct Case {
        const char* text;
        bool entersRecent;
        qsizetype messages;
    };
    const Case cases[] = {{"ab", false, 0}, {"   ", true, 0}, {"H430 lamb", true, 1}};
    for (const Case& c : cases) {
        const QStringList recent = m_heard.session.RecentSearches();
        m_sink.shown.clear();
        EXPECT_FALSE(m_heard.session.Search(QString::fromUtf8(c.text), {})) << c.text;
        EXPECT_EQ(m_heard.session.CurrentSearch(), earlier) << c.text;
        EXPECT_EQ(m_heard.session.RecentSearches().value(0) == QString::fromUtf8(c.text),
                  c.entersRecent)
            << c.text;
        EXPECT_EQ(m_sink.shown.size(), c.messages) << c.text;
    }
    const QStringList recent = m_heard.session.RecentSearches();
    for (const auto& [from, to] : {std::pair{-1, 65}, std::pair{0, 66}}) {
        SearchChoices choices;
        choices.fromBookIndex = from;
        choices.toBookIndex = to;
        EXPECT_THROW((void)m_heard.session.Search(QStringLiteral("grace"), choices),
                     std::out_of_range);
    }
    EXPECT_EQ(m_heard.session.RecentSearches(), recent);
    EXPECT_EQ(m_heard.session.CurrentSearch(), earlier);
}

} // namespace
