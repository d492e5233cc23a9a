#pragma once

#include "core/chapter/versemarks.h"
#include "core/library/furthermodules.h"
#include "core/scripture/canon.h"
#include "core/search/searchchoices.h"
#include "core/search/searchrequest.h"
#include "core/session/navigationlists.h"
#include "core/session/textsinuse.h"
#include "core/session/versestarts.h"
#include "core/style/readinglook.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What the reading state was when the program last closed.
struct SavedReading {
    Reference currentReference{1, 1, 1};
    QStringList recentSearches;
    int zoom = NormalZoom;
};

// Adds to the marks of the chapter about to be shown, whose current verse and
// translation (its module code) are given: the active verse and the search
// words are two such sources, the reader's own study is another.
using MarkSource = std::function<void(const Reference& current, const QString& translation,
                                      ChapterMarks& marks)>;

// Finds the verses whose notes answer a search, in canon order; nothing when
// the notes cannot be searched, which it has said.
using NoteFinder = std::function<std::optional<SearchHits>(const SearchRequest& request)>;

// What the panes of the reader share: the texts open and which translation is
// in front, the verse being read and the chapters read before it, the search
// and its hits, the list in the navigation pane and the word to look up. The
// panes change it only through its requests and hear of each change by its
// signals; the main window makes one and hands it to every pane.
class ReadingSession : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype HistoryCapacity = 20;

    explicit ReadingSession(SavedReading saved = {}, QObject* parent = nullptr);

    [[nodiscard]] Reference CurrentReference() const { return m_current; }
    // Newest first, each verse code once.
    [[nodiscard]] const QList<quint32>& History() const { return m_history; }
    [[nodiscard]] const QStringList& RecentSearches() const { return m_recentSearches; }
    // The last search asked for; its words (a phrase as one) are the search
    // terms marked in a verse reached from the hits.
    [[nodiscard]] const SearchRequest& CurrentSearch() const { return m_search; }
    // The hits of the last search of one translation, or of the notes.
    [[nodiscard]] const SearchHits& Hits() const { return m_hits; }
    // The hits of the last search in every translation, one entry for each
    // translation open, in the order of the tabs.
    [[nodiscard]] const QList<TranslationHits>& HitsPerTranslation() const
    {
        return m_translationHits;
    }
    [[nodiscard]] const QString& LookupWord() const { return m_lookupWord; }
    // The colours and size the panes show their texts in; a change of them
    // asks for the current chapter again.
    [[nodiscard]] ReadingLook& Look() { return m_look; }
    [[nodiscard]] const ReadingLook& Look() const { return m_look; }
    // The modules the panes offer, found when the window opens.
    [[nodiscard]] const InstalledModules& Modules() const { return m_modules; }
    void SetModules(InstalledModules modules) { m_modules = std::move(modules); }
    // The translations open, and which is in front.
    [[nodiscard]] const TextsInUse& Texts() const { return m_texts; }
    // Opens the translations of Modules() (TextsInUse::OpenTranslations).
    void OpenTranslations(const ModuleKey& key);
    // A tab came to the front; its page then shows the current chapter.
    void BringTranslationToFront(qsizetype index);

    // The list the navigation pane shows.
    [[nodiscard]] const NavigationList& ShownList() const { return *m_shownList; }
    // What the chapter of the current reference is to be shown with in the
    // translation, from every mark source, in the order they were added.
    [[nodiscard]] ChapterMarks MarksOfChapter(const QString& translation = {}) const;
    // The highlights of any chapter of the translation, as the mark sources
    // give them: what a copy or printed pages take of the reader's marks.
    [[nodiscard]] HighlightsOfChapter HighlightsOf(const QString& translation) const;
    void AddMarkSource(MarkSource source);

    // Makes the reference current and asks for its chapter.
    void ShowChapter(Reference reference);
    // The same in the translation with that index among the texts in use:
    // one not in front comes to the front (translationBroughtToFront), and
    // its page then shows the chapter; an index outside them is ignored, and
    // the chapter shown in the one in front.
    void ShowChapterIn(qsizetype translation, Reference reference);
    // Asks for the current reference's chapter again (after a font change or
    // a change of the look).
    void ShowCurrentChapter();
    // The marks of the chapter shown changed (a bookmark, a note, a
    // highlight): the pages show them where the reader is, without moving.
    void ShowMarksAnew();
    // To verse 1 of the next or previous chapter of the canon, across books;
    // nothing at either end of the canon.
    void StepToNextChapter();
    void StepToPreviousChapter();
    // Go to Reference: the verse becomes the current one and the newest entry
    // of the history, and the history is shown. The navigation pane selects
    // that entry, which shows its chapter with the verse active, as a click
    // in the history does.
    void GoToReference(Reference reference);
    // To the verse after or before the current one: within the chapter it
    // becomes the active verse as a click makes it; across the chapter's edge
    // the neighbouring chapter is asked for with its first or last verse
    // current. Nothing at either end of the canon.
    void StepToNextVerse();
    void StepToPreviousVerse();
    // A verse of the shown chapter became the active one (a click): it enters
    // the history, and no chapter is asked for.
    void MakeVerseActive(quint32 code);
    // Moves the code to the front of the history, dropping the oldest entries
    // beyond its capacity. The page calls it for every chapter it shows.
    void AddToHistory(quint32 code);

    // The Search command: a text shorter than MinimumSearchTextLength changes
    // nothing; any other text enters the recent searches and is read
    // (ReadSearchText). A text that is a search becomes the current search,
    // runs on the translation in front, and gives true; one that is none
    // leaves the search and its hits as they were, says why when it holds
    // words (ReportMessage), and gives false. A book index outside 0..65
    // throws std::out_of_range before anything has changed.
    [[nodiscard]] bool Search(const QString& text, const SearchChoices& choices);
    // The same in every translation open, each with a limit of its own
    // (translationsearch.h): the hits are listed grouped by translation and
    // counted together. A translation that cannot be searched is reported
    // and left out; when none can, the hits and the list stay as they were.
    [[nodiscard]] bool SearchEveryTranslation(const QString& text, const SearchChoices& choices);
    // The same for the reader's notes, through the note finder: every typed
    // field is a word (a note holds no Strong's tags), the hits are listed as
    // the search's, and no word is marked in the verses they show.
    [[nodiscard]] bool SearchNotes(const QString& text, const SearchChoices& choices);
    void SetNoteFinder(NoteFinder finder) { m_findNotes = std::move(finder); }

    // The navigation pane's lists. The history and the hits are shown only
    // when they hold something; asking for the hits always tells their count.
    void ShowHistory();
    void ShowBookTree();
    void ShowSearchHits();
    // The bookmarks, shown only when there are some.
    void ShowBookmarks();
    // The reader's bookmarks are now these (canon order): the chapter shows
    // their marks anew, and a shown Bookmarks list is listed anew.
    void SetBookmarks(QList<Bookmark> bookmarks);
    // The Bookmarks list lists as chosen from now on; a shown one is listed
    // anew.
    void ChooseBookmarkList(BookmarkListChoice choice);
    [[nodiscard]] const BookmarkListChoice& BookmarkChoice() const { return m_bookmarkChoice; }
    // The verses with a note, shown only when there are some.
    void ShowNotes();
    // The verses with a note are now these (canon order).
    void SetNotes(QList<quint32> codes);
    // The verse gained or lost its note: a shown Notes list is listed anew
    // and the chapter shows its marks anew.
    void SetNoted(quint32 code, bool noted);
    [[nodiscard]] const QList<quint32>& Notes() const { return m_notes; }

    void LookUp(const QString& word);
    // "Find all occurrences" of the Strong's number being looked up, in the
    // lexicon of the current book ("<H430>" or "<G26>"), in every book; false
    // (and nothing happens) when the look-up word is no Strong's number.
    [[nodiscard]] bool SearchLookedUpStrongsNumber();

Q_SIGNALS:
    // The translation page in front is to show the current reference's chapter.
    void chapterRequested();
    // The translation with this index is now in front: its tab is to come to
    // the front, and its page to show the current reference's chapter.
    void translationBroughtToFront(qsizetype index);
    // The current verse changed, whatever changed it: a chapter shown, a
    // verse clicked, a step, a reference gone to. Sent once the chapter, if
    // one was asked for, is on screen.
    void activeVerseChanged();
    // The navigation pane is to show ShownList() anew.
    void navigationListChanged();
    // ShowMarksAnew.
    void marksChanged();
    // The hits were asked for; there may be none.
    void searchHitsCounted(qsizetype count);
    void lookupRequested();

private:
    // The marks of the verse's chapter, as if the verse were the current one.
    [[nodiscard]] ChapterMarks MarksOf(const Reference& verse, const QString& translation) const;
    void StepTo(std::optional<Reference> chapter);
    void StepVerseTo(std::optional<Reference> verse);
    void ShowList(const NavigationList& list);
    enum class SearchedIn { TranslationInFront, EveryTranslation, Notes };

    // Runs the current search on the translation in front and lists its
    // hits; a failure is reported and leaves the navigation pane as it was.
    void RunSearch();
    void RunSearchInEveryTranslation();
    [[nodiscard]] bool Search(const QString& text, const SearchChoices& choices, SearchedIn where);
    void RunNoteSearch();
    // Sends activeVerseChanged when the current verse is not the one last
    // announced.
    void AnnounceActiveVerse();

    Reference m_current;
    quint32 m_announcedVerse = 0;
    QList<quint32> m_history;
    QStringList m_recentSearches;
    SearchRequest m_search;
    SearchHits m_hits;
    QString m_lookupWord;
    ReadingLook m_look;
    InstalledModules m_modules;
    TextsInUse m_texts;
    BookTreeList m_bookTree{m_current};
    HistoryList m_historyList{m_history};
    QList<TranslationHits> m_translationHits;
    SearchHitsList m_hitsList{m_hits, SearchHitsList::FoundIn::Text};
    SearchHitsList m_noteHitsList{m_hits, SearchHitsList::FoundIn::Notes};
    TranslationHitsList m_translationHitsList{m_translationHits};
    // Which of the three the last search that ran to its end filled.
    const NavigationList* m_hitsShown = &m_hitsList;
    NoteFinder m_findNotes;
    QList<Bookmark> m_bookmarks;
    BookmarkListChoice m_bookmarkChoice;
    VerseStarts m_verseStarts;
    BookmarksList m_bookmarksList{m_bookmarks, m_bookmarkChoice, m_current, [this](quint32 code) {
        return m_verseStarts.Of(m_texts.TranslationInFront(), code);
    }};
    QList<quint32> m_notes;
    NotesList m_notesList{m_notes, m_current};
    const NavigationList* m_shownList = &m_bookTree;
    QList<MarkSource> m_markSources;
};
