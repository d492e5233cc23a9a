#include "core/session/readingsession.h"

#include "core/errors/errorreport.h"
#include "core/lookup/lookupword.h"
#include "core/scripture/chaptersteps.h"
#include "core/search/bookrange.h"
#include "core/search/recentsearches.h"
#include "core/search/searchexecution.h"
#include "core/search/searchquery.h"
#include "core/search/searchterms.h"

ReadingSession::ReadingSession(SavedReading saved, QObject* parent)
    : QObject(parent), m_current(saved.currentReference),
      m_recentSearches(std::move(saved.recentSearches))
{
    m_look.SetZoom(saved.zoom);
    connect(&m_look, &ReadingLook::lookChanged, this, &ReadingSession::ShowCurrentChapter);
}

void ReadingSession::ShowChapter(Reference reference)
{
    m_current = reference;
    Q_EMIT chapterRequested();
}

void ReadingSession::ShowCurrentChapter()
{
    Q_EMIT chapterRequested();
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
    AddToHistory(EncodeVerseCode(reference));
    ShowHistory();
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
    if (verse->book != m_current.book || verse->chapter != m_current.chapter) {
        ShowChapter(*verse);
        return;
    }
    const quint32 previous = EncodeVerseCode(m_current);
    MakeVerseActive(EncodeVerseCode(*verse));
    Q_EMIT activeVerseMoved(previous);
}

void ReadingSession::MakeVerseActive(quint32 code)
{
    m_current = DecodeVerseCode(code);
    AddToHistory(code);
}

void ReadingSession::AddToHistory(quint32 code)
{
    m_history.removeOne(code);
    m_history.prepend(code);
    while (m_history.size() > HistoryCapacity)
        m_history.removeLast();
}

bool ReadingSession::Search(const QString& text, const SearchChoices& choices)
{
    if (text.size() < MinimumSearchTextLength)
        return false;
    // First, so that a bad book index leaves everything as it was.
    const VerseCodeBounds bounds = BookRangeBounds(choices.fromBookIndex, choices.toBookIndex);
    AddToRecentSearches(m_recentSearches, text);
    if (const std::optional<StrongsNumber> strongs = ParseStrongsNumber(text)) {
        m_searchTerms.count = 0;
        m_searchedStrongsNumber = strongs;
        m_searchQuery = ComposeStrongsQuery(*strongs, bounds);
        Q_EMIT searchRequested();
        return true;
    }
    SplitSearchWords(text, m_searchTerms);
    if (m_searchTerms.count == 0)
        return false;
    m_searchedStrongsNumber.reset();
    if (choices.mode == SearchModePhrase)
        JoinSearchWordsIntoPhrase(m_searchTerms);
    m_searchQuery = ComposeSearchQuery(m_searchTerms, choices.mode, choices.partialMatch, bounds);
    Q_EMIT searchRequested();
    return true;
}

bool ReadingSession::RunSearch(const BibleModule& module)
{
    try {
        ReadSearchHits(m_searchQuery, module, m_searchHits);
    } catch (const ModuleError& error) {
        ReportError(error);
        return false;
    }
    ShowSearchHits();
    return true;
}

void ReadingSession::ShowHistory()
{
    if (m_history.isEmpty())
        return;
    m_display = NavigationDisplay::History;
    Q_EMIT navigationListChanged(m_display);
}

void ReadingSession::ShowBookTree()
{
    m_display = NavigationDisplay::BookTree;
    Q_EMIT navigationListChanged(m_display);
}

void ReadingSession::ShowSearchHits()
{
    Q_EMIT searchHitsCounted(m_searchHits.count);
    if (m_searchHits.count == 0)
        return;
    m_display = NavigationDisplay::SearchHits;
    Q_EMIT navigationListChanged(m_display);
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
    const QChar letter = LexiconCode(m_current.book) == u"Hebrew" ? u'H' : u'G';
    const QString text = u'<' + letter + number.value_or(QString()) + u'>';
    // A damaged number ("<43x>") would otherwise be searched as a word.
    if (!number || !ParseStrongsNumber(text))
        return false;
    return Search(text, SearchChoices{});
}
