#include "core/session/readingsession.h"

#include "core/errors/errorreport.h"
#include "core/lookup/lookupword.h"
#include "core/scripture/chaptersteps.h"
#include "core/search/recentsearches.h"
#include "core/search/searchtext.h"

#include <algorithm>

ReadingSession::ReadingSession(SavedReading saved, QObject* parent)
    : QObject(parent), m_current(saved.currentReference),
      m_recentSearches(std::move(saved.recentSearches))
{
    m_look.SetZoom(saved.zoom);
    connect(&m_look, &ReadingLook::lookChanged, this, &ReadingSession::ShowCurrentChapter);
    AddMarkSource([this](const Reference& current, ChapterMarks& marks) {
        marks.activeVerse = EncodeVerseCode(current);
        marks.activeBackground = ShownList().MarksActiveVerseBackground();
    });
    AddMarkSource([this](const Reference&, ChapterMarks& marks) {
        if (!ShownList().MarksSearchWords())
            return;
        marks.searchTerms = m_search.words;
        marks.strongsNumbers = m_search.strongsNumbers;
    });
    // The bookmarks are in canon order: the chapter's are one run of them,
    // found without looking at every bookmark at every chapter shown.
    AddMarkSource([this](const Reference& current, ChapterMarks& marks) {
        const quint32 first = EncodeVerseCode({current.book, current.chapter, 0});
        const quint32 last = EncodeVerseCode({current.book, current.chapter + 1, 0});
        const auto begin = std::lower_bound(m_bookmarks.cbegin(), m_bookmarks.cend(), first);
        const auto end = std::lower_bound(begin, m_bookmarks.cend(), last);
        marks.bookmarked.append(QList<quint32>(begin, end));
    });
}

void ReadingSession::OpenTranslations(const ModuleKey& key)
{
    m_texts.OpenTranslations(m_modules.translations, key);
}

void ReadingSession::BringTranslationToFront(qsizetype index)
{
    m_texts.BringToFront(index);
}

ChapterMarks ReadingSession::MarksOfChapter() const
{
    ChapterMarks marks;
    for (const MarkSource& source : m_markSources)
        source(m_current, marks);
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
    m_announcedVerse = current;
    Q_EMIT activeVerseChanged();
}

bool ReadingSession::Search(const QString& text, const SearchChoices& choices)
{
    if (text.size() < MinimumSearchTextLength)
        return false;
    // First, so that a bad book index leaves everything as it was.
    const SearchTextReading reading = ReadSearchText(text, choices);
    AddToRecentSearches(m_recentSearches, text);
    if (!reading.request) {
        if (!reading.problem.isEmpty())
            ReportMessage(reading.problem);
        return false;
    }
    m_search = *reading.request;
    RunSearch();
    return true;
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
    Q_EMIT searchHitsCounted(m_hits.size());
    ShowList(m_hitsList);
}

void ReadingSession::ShowBookmarks()
{
    ShowList(m_bookmarksList);
}

void ReadingSession::SetBookmarks(QList<Bookmark> bookmarks)
{
    m_bookmarkItems = std::move(bookmarks);
    m_bookmarks.clear();
    m_bookmarks.reserve(m_bookmarkItems.size());
    for (const Bookmark& bookmark : std::as_const(m_bookmarkItems))
        m_bookmarks.append(bookmark.verseCode);
    if (m_shownList == &m_bookmarksList)
        Q_EMIT navigationListChanged();
    ShowCurrentChapter();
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
    const QChar letter = LexiconCode(m_current.book) == u"Hebrew" ? u'H' : u'G';
    const QString text = u'<' + letter + number.value_or(QString()) + u'>';
    // A damaged number ("<43x>") would otherwise be searched as a word.
    if (!number || !ParseStrongsNumber(text))
        return false;
    return Search(text, SearchChoices{});
}
