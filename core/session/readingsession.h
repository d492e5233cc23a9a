#pragma once

#include "core/library/furthermodules.h"
#include "core/scripture/canon.h"
#include "core/search/searchchoices.h"
#include "core/search/searchlists.h"
#include "core/search/strongsquery.h"
#include "core/style/readinglook.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// Which list the navigation pane shows, and so how a shown chapter is marked:
// a chapter chosen in the book tree gets no verse background, one reached
// from the search hits has the search words marked.
enum class NavigationDisplay {
    History,
    BookTree,
    SearchHits,
};

// What the reading state was when the program last closed.
struct SavedReading {
    Reference currentReference{1, 1, 1};
    QStringList recentSearches;
    int zoom = NormalZoom;
};

// What the panes of the reader share: the verse being read, the chapters read
// before it, the search and its hits, the list in the navigation pane and the
// word to look up. The panes change it only through its requests and hear of
// each change by its signals; the main window makes one and hands it to every
// pane. The chapter is shown by the translation page in front; a page that
// comes to the front later shows the current reference then.
class BibleModule;

class ReadingSession : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype HistoryCapacity = 20;

    explicit ReadingSession(SavedReading saved = {}, QObject* parent = nullptr);

    [[nodiscard]] Reference CurrentReference() const { return m_current; }
    // Newest first, each verse code once.
    [[nodiscard]] const QList<quint32>& History() const { return m_history; }
    [[nodiscard]] NavigationDisplay Display() const { return m_display; }
    [[nodiscard]] const QStringList& RecentSearches() const { return m_recentSearches; }
    [[nodiscard]] const SearchTermList& SearchTerms() const { return m_searchTerms; }
    [[nodiscard]] const QString& SearchQuery() const { return m_searchQuery; }
    // The Strong's number the last search looked for; then SearchTerms() is
    // empty, and the words that carry the number are marked instead.
    [[nodiscard]] const std::optional<StrongsNumber>& SearchedStrongsNumber() const
    {
        return m_searchedStrongsNumber;
    }
    [[nodiscard]] const SearchHitList& SearchHits() const { return m_searchHits; }
    [[nodiscard]] const QString& LookupWord() const { return m_lookupWord; }
    // The colours and size the panes show their texts in; a change of them
    // asks for the current chapter again.
    [[nodiscard]] ReadingLook& Look() { return m_look; }
    [[nodiscard]] const ReadingLook& Look() const { return m_look; }
    // The modules the panes offer, found when the window opens.
    [[nodiscard]] const InstalledModules& Modules() const { return m_modules; }
    void SetModules(InstalledModules modules) { m_modules = std::move(modules); }

    // Makes the reference current and asks for its chapter.
    void ShowChapter(Reference reference);
    // Asks for the current reference's chapter again (after a font change or
    // a change of the look).
    void ShowCurrentChapter();
    // To verse 1 of the next or previous chapter of the canon, across books;
    // nothing at either end of the canon.
    void StepToNextChapter();
    void StepToPreviousChapter();
    // Go to Reference: the verse becomes the current one and the newest entry
    // of the history, and the history is shown. The navigation pane selects
    // that entry, which shows its chapter with the verse active, as a click
    // in the history does.
    void GoToReference(Reference reference);
    // To the verse after or before the current one. Within the chapter it
    // becomes the active verse, as a click on it makes it (activeVerseMoved);
    // across the chapter's edge the neighbouring chapter is asked for with
    // its first or last verse current. Nothing at either end of the canon.
    void StepToNextVerse();
    void StepToPreviousVerse();

    // A verse of the shown chapter became the active one; no chapter is asked
    // for, the page marked it itself.
    void MakeVerseActive(quint32 code);
    // Moves the code to the front of the history, dropping the oldest entries
    // beyond its capacity. The page calls it for every chapter it shows.
    void AddToHistory(quint32 code);

    // The Search command up to the point where the search runs: a text
    // shorter than three units changes nothing; any other text enters the
    // recent searches and is split into the search terms. When that yields
    // words, the query is composed (a phrase also becomes the single term),
    // the search is asked for and the result is true. A text that names a
    // Strong's number (ParseStrongsNumber) looks for the verses it tags
    // instead, within the same books; the mode and partial match do not
    // matter then. With no word (spaces
    // only) the query and the hits stay as they were and the result is
    // false. A book index outside 0..65 throws std::out_of_range before
    // anything has changed.
    [[nodiscard]] bool Search(const QString& text, const SearchChoices& choices);
    // Runs the query on the module the page in front opened and lists its
    // hits. A database failure is reported (ReportError), leaves the
    // navigation pane as it was and gives false.
    [[nodiscard]] bool RunSearch(const BibleModule& module);

    // The navigation pane's lists. The history and the hits are shown only
    // when they hold something; asking for the hits always tells their count.
    void ShowHistory();
    void ShowBookTree();
    void ShowSearchHits();

    void LookUp(const QString& word);
    // "Find all occurrences" of the Strong's number being looked up, in the
    // lexicon of the current book ("<H430>" or "<G26>"), in every book; false
    // (and nothing happens) when the look-up word is no Strong's number.
    [[nodiscard]] bool SearchLookedUpStrongsNumber();

Q_SIGNALS:
    // The translation page in front is to show the current reference's chapter.
    void chapterRequested();
    // The translation page in front is to run the search (RunSearch).
    void searchRequested();
    // The navigation pane is to show this list anew.
    void navigationListChanged(NavigationDisplay list);
    // The hits were asked for; there may be none.
    void searchHitsCounted(quint32 count);
    void lookupRequested();
    // The current verse moved within the shown chapter, from `previous`; the
    // translation page in front moves the active verse's marks.
    void activeVerseMoved(quint32 previous);

private:
    void StepTo(std::optional<Reference> chapter);
    void StepVerseTo(std::optional<Reference> verse);

    Reference m_current;
    QList<quint32> m_history;
    NavigationDisplay m_display = NavigationDisplay::BookTree;
    QStringList m_recentSearches;
    SearchTermList m_searchTerms;
    QString m_searchQuery;
    std::optional<StrongsNumber> m_searchedStrongsNumber;
    SearchHitList m_searchHits;
    QString m_lookupWord;
    ReadingLook m_look;
    InstalledModules m_modules;
};
