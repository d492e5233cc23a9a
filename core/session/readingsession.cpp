/*
 * Keeps the reading position, the search results and the shown list that the panes share, and
 * signals when they are to be read again. A request changes the state first and emits afterwards,
 * since most signals carry no data and a receiver has to ask the session. The navigation lists
 * refer to the members, so a changed member needs no copying into its list, just a signal if that
 * list is shown. A search goes from reading the text through one of three runs to
 * ShowSearchHits(); a move to another verse ends in AnnounceActiveVerse().
 */
#include "core/session/readingsession.h"

#include "core/errors/errorreport.h"
#include "core/lookup/lookupword.h"
#include "core/scripture/chaptersteps.h"
#include "core/search/recentsearches.h"
#include "core/search/searchtext.h"

ReadingSession::ReadingSession(SavedReading saved, QObject* parent)
    : QObject(parent), m_current(saved.currentReference),
      m_recentSearches(std::move(saved.recentSearches))
{
    // Set before the connection is made, so restoring the zoom asks for no chapter.
    m_look.SetZoom(saved.zoom);
    connect(&m_look, &ReadingLook::lookChanged, this, &ReadingSession::ShowCurrentChapter);
    AddMarkSource([this](const Reference& current, const QString&, ChapterMarks& marks) {
        marks.activeVerse = EncodeVerseCode(current);
        marks.activeBackground = ShownList().MarksActiveVerseBackground();
    });
    // The marks depend on the list shown as well as on the search: once the history replaces the
    // hits, the next marks asked for hold no search words.
    AddMarkSource([this](const Reference&, const QString&, ChapterMarks& marks) {
        if (!ShownList().MarksSearchWords())
            return;
        marks.searchTerms = m_search.words;
        marks.strongsNumbers = m_search.strongsNumbers;
    });
}

void ReadingSession::OpenTranslations(const ModuleKey& key)
{
    m_texts.OpenTranslations(m_modules.translations, key);
}

void ReadingSession::BringTranslationToFront(qsizetype index)
{
    m_texts.BringToFront(index);
    // Its entries show their verses in the translation in front.
    if (m_shownList == &m_bookmarksList)
        Q_EMIT navigationListChanged();
}

ChapterMarks ReadingSession::MarksOfChapter(const QString& translation) const
{
    return MarksOf(m_current, translation);
}

HighlightsOfChapter ReadingSession::HighlightsOf(const QString& translation) const
{
    // The marks are worked out when the function is called, so it must not outlive the session.
    // Verse 1 stands for the chapter, and all marks but the highlights are dropped.
    return [this, translation](qint32 book, qint32 chapter) {
        return MarksOf({book, chapter, 1}, translation).highlights;
    };
}

ChapterMarks ReadingSession::MarksOf(const Reference& verse, const QString& translation) const
{
    // The sources fill one object in turn, so a later one can see and overwrite what an earlier
    // one set.
    ChapterMarks marks;
    for (const MarkSource& source : m_markSources)
        source(verse, translation, marks);
    return marks;
}

void ReadingSession::AddMarkSource(MarkSource source)
{
    m_markSources.append(std::move(source));
}

void ReadingSession::ShowChapter(Reference reference)
{
    m_current = reference;
    Q_EMIT chapterRequested();
    AnnounceActiveVerse();
}

void ReadingSession::ShowChapterIn(qsizetype translation, Reference reference)
{
    // An unchanged front index covers both a translation already in front and an index that was
    // ignored; both need chapterRequested. Otherwise translationBroughtToFront alone brings the
    // chapter, so it is not asked for twice.
    const qsizetype front = m_texts.FrontIndex();
    m_texts.BringToFront(translation);
    if (m_texts.FrontIndex() == front) {
        ShowChapter(reference);
        return;
    }
    m_current = reference;
    Q_EMIT translationBroughtToFront(m_texts.FrontIndex());
    AnnounceActiveVerse();
}

void ReadingSession::ShowCurrentChapter()
{
    Q_EMIT chapterRequested();
}

void ReadingSession::ShowMarksAnew()
{
    Q_EMIT marksChanged();
}

void ReadingSession::StepToNextChapter()
{
    StepTo(NextChapter(m_current));
}

void ReadingSession::StepToPreviousChapter()
{
    StepTo(PreviousChapter(m_current));
}

void ReadingSession::StepTo(std::optional<Reference> chapter)
{
    if (chapter)
        ShowChapter(*chapter);
}

void ReadingSession::GoToReference(Reference reference)
{
    m_current = reference;
    // Has to come before ShowHistory(), which does nothing while the history is empty.
    AddToHistory(EncodeVerseCode(reference));
    ShowHistory();
    AnnounceActiveVerse();
}

void ReadingSession::StepToNextVerse()
{
    StepVerseTo(NextVerse(m_current));
}

void ReadingSession::StepToPreviousVerse()
{
    StepVerseTo(PreviousVerse(m_current));
}

void ReadingSession::StepVerseTo(std::optional<Reference> verse)
{
    if (!verse)
        return;
    if (verse->book != m_current.book || verse->chapter != m_current.chapter)
        ShowChapter(*verse);
    else
        MakeVerseActive(EncodeVerseCode(*verse));
}

void ReadingSession::MakeVerseActive(quint32 code)
{
    m_current = DecodeVerseCode(code);
    AddToHistory(code);
    AnnounceActiveVerse();
}

void ReadingSession::AddToHistory(quint32 code)
{
    // Removing the code first keeps it unique. A known verse leaves the size as it was; a new one
    // makes a full history 21 long, and the oldest goes.
    m_history.removeOne(code);
    m_history.prepend(code);
    while (m_history.size() > HistoryCapacity)
        m_history.removeLast();
}

void ReadingSession::AnnounceActiveVerse()
{
    const quint32 current = EncodeVerseCode(m_current);
    if (current == m_announcedVerse)
        return;
    // Stored before the signal, so a receiver that comes back here with the same verse does not
    // send it again. This also lets several steps of one move announce it without repeats.
    m_announcedVerse = current;
    Q_EMIT activeVerseChanged();
}

bool ReadingSession::Search(const QString& text, const SearchChoices& choices)
{
    return Search(text, choices, SearchedIn::TranslationInFront);
}

bool ReadingSession::SearchEveryTranslation(const QString& text, const SearchChoices& choices)
{
    return Search(text, choices, SearchedIn::EveryTranslation);
}

bool ReadingSession::SearchNotes(const QString& text, const SearchChoices& choices)
{
    return Search(text, choices, SearchedIn::Notes);
}

bool ReadingSession::Search(const QString& text, const SearchChoices& choices, SearchedIn where)
{
    if (text.size() < MinimumSearchTextLength)
        return false;
    const bool inNotes = where == SearchedIn::Notes;
    // First, so that a bad book index leaves everything as it was.
    const SearchTextReading reading =
        inNotes ? ReadSearchWords(text, choices) : ReadSearchText(text, choices);
    // The text is remembered even when it turns out to be no search, so the reader can pick it
    // again and correct it.
    AddToRecentSearches(m_recentSearches, text);
    if (!reading.request) {
        if (!reading.problem.isEmpty())
            ReportMessage(reading.problem);
        return false;
    }
    m_search = *reading.request;
    if (inNotes)
        RunNoteSearch();
    else if (where == SearchedIn::EveryTranslation)
        RunSearchInEveryTranslation();
    else
        RunSearch();
    // True means that the text was a search, not that it found something: the runs deal with their
    // own failures and return nothing.
    return true;
}

void ReadingSession::RunNoteSearch()
{
    if (!m_findNotes) {
        ReportMessage(QStringLiteral("Your notes cannot be searched: no study file is open."));
        return;
    }
    std::optional<SearchHits> found = m_findNotes(m_search);
    // The finder has already told the reader why, so the old hits and the shown list simply stay.
    if (!found)
        return;
    // As many as a search of the text lists, so the pane stays as quick.
    if (found->size() > SearchHitLimit)
        found->resize(SearchHitLimit);
    m_hits = std::move(*found);
    // Text and note hits share m_hits; this pointer settles whether the search words are marked in
    // them.
    m_hitsShown = &m_noteHitsList;
    ShowSearchHits();
}

void ReadingSession::RunSearch()
{
    // Without a translation there is nothing to search.
    const OpenTranslation* front = m_texts.TranslationInFront();
    if (!front)
        return;
    try {
        front->reader.OpenedModule().FindVerses(m_search, m_hits);
    } catch (const ModuleError& error) {
        ReportError(error);
        return;
    }
    m_hitsShown = &m_hitsList;
    ShowSearchHits();
}

void ReadingSession::RunSearchInEveryTranslation()
{
    QList<TranslationToSearch> translations;
    for (const OpenTranslation& open : m_texts.Translations())
        translations.append({open.code, [&reader = open.reader] {
                                 // Throws why the module did not open.
                                 (void)reader.OpenedModule();
                                 return reader.Module();
                             }});
    QList<TranslationHits> found = SearchTranslations(translations, m_search);
    bool answered = false;
    for (const TranslationHits& part : std::as_const(found)) {
        if (part.failure)
            ReportError(*part.failure);
        else
            answered = true;
    }
    // One translation that answered is enough. Failed parts stay in the result, so positions still
    // match the tabs.
    if (!answered)
        return;
    m_translationHits = std::move(found);
    m_hitsShown = &m_translationHitsList;
    ShowSearchHits();
}

void ReadingSession::ShowHistory()
{
    ShowList(m_historyList);
}

void ReadingSession::ShowBookTree()
{
    ShowList(m_bookTree);
}

void ReadingSession::ShowSearchHits()
{
    // The count is sent even when it is 0; ShowList() then refuses the empty list and the pane
    // keeps what it shows.
    const bool grouped = m_hitsShown == &m_translationHitsList;
    Q_EMIT searchHitsCounted(grouped ? m_translationHitsList.HitCount() : m_hits.size());
    ShowList(*m_hitsShown);
}

void ReadingSession::ShowBookmarks()
{
    ShowList(m_bookmarksList);
}

void ReadingSession::SetBookmarks(QList<Bookmark> bookmarks)
{
    m_bookmarks = std::move(bookmarks);
    // Emitted even if no bookmark is left, so that a shown list empties; the check for an empty
    // list is made just when a list is brought up.
    if (m_shownList == &m_bookmarksList)
        Q_EMIT navigationListChanged();
    ShowMarksAnew();
}

void ReadingSession::ShowNotes()
{
    ShowList(m_notesList);
}

void ReadingSession::SetNotes(QList<quint32> codes)
{
    m_notes = std::move(codes);
    if (m_shownList == &m_notesList)
        Q_EMIT navigationListChanged();
}

void ReadingSession::SetNoted(quint32 code, bool noted)
{
    // The binary search relies on m_notes being in ascending order, and `place` is also where a
    // new code keeps it so: 7 goes into 5, 9 before the 9.
    const auto place = std::lower_bound(m_notes.cbegin(), m_notes.cend(), code);
    const bool listed = place != m_notes.cend() && *place == code;
    // A call that changes nothing sends no signals, so repeating it while a note is typed redraws
    // nothing.
    if (listed == noted)
        return;
    if (noted)
        m_notes.insert(place, code);
    else
        m_notes.erase(place);
    if (m_shownList == &m_notesList)
        Q_EMIT navigationListChanged();
    ShowMarksAnew();
}

void ReadingSession::ChooseBookmarkList(BookmarkListChoice choice)
{
    m_bookmarkChoice = std::move(choice);
    if (m_shownList == &m_bookmarksList)
        Q_EMIT navigationListChanged();
}

void ReadingSession::ShowList(const NavigationList& list)
{
    if (list.IsEmpty())
        return;
    // Emitted even when this list is already the shown one, since its contents may have changed.
    m_shownList = &list;
    Q_EMIT navigationListChanged();
}

void ReadingSession::LookUp(const QString& word)
{
    m_lookupWord = word;
    Q_EMIT lookupRequested();
}

bool ReadingSession::SearchLookedUpStrongsNumber()
{
    if (KindOfLookupWord(m_lookupWord) != LookupKind::StrongsNumber)
        return false;
    const std::optional<QString> number = StrongsNumberOf(m_lookupWord);
    // The looked-up word does not settle the lexicon here; the current book does, so the same 430
    // gives "<H430>" or "<G430>".
    const QChar letter = LexiconCode(m_current.book) == u"Hebrew" ? u'H' : u'G';
    const QString text = u'<' + letter + number.value_or(QString()) + u'>';
    // A damaged number ("<43x>") would otherwise be searched as a word.
    if (!number || !ParseStrongsNumber(text))
        return false;
    return Search(text, SearchChoices{});
}
