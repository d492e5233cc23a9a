/*
 * Turns the reader's state (canon table, history, hits, bookmarks, notes) into entries for the
 * navigation pane, worked out at each call from data the lists refer to but do not own. Verse
 * codes tie the steps together: Entries() puts one in an entry, and EntryToSelect() answers with
 * one to be found among those entries. The history and the hits of a single search keep the base
 * class's choice, the first entry; the book tree, the bookmarks and the notes go by the current
 * verse instead.
 */
#include "core/session/navigationlists.h"

#include "core/errors/errorreport.h"
#include "core/search/hitsperbook.h"

#include <algorithm>

namespace {

// Keeps the order and any duplicates of `codes`. Without a translation, the verse is shown in the
// one in front.
QList<NavigationEntry> VerseEntries(const QList<quint32>& codes,
                                    std::optional<qsizetype> translation = std::nullopt)
{
    QList<NavigationEntry> entries;
    entries.reserve(codes.size());
    for (const quint32 code : codes)
        entries.append({ReferenceLabel(DecodeVerseCode(code)), code, {}, translation});
    return entries;
}

// The entry of the current verse, for a list that is listed anew while the
// reader works and so must not move them to another verse.
std::optional<quint32> EntryOfCurrentVerse(const QList<NavigationEntry>& entries,
                                           const Reference& current)
{
    const quint32 code = EncodeVerseCode(current);
    const bool listed = std::any_of(entries.cbegin(), entries.cend(),
                                    [code](const NavigationEntry& entry) { return entry.code == code; });
    return listed ? std::optional(code) : std::nullopt;
}

} // namespace

std::optional<quint32> NavigationList::EntryToSelect(const QList<NavigationEntry>& entries) const
{
    return entries.isEmpty() ? std::nullopt : std::optional(entries.first().code);
}

QList<NavigationEntry> BookTreeList::Entries() const
{
    QList<NavigationEntry> books;
    books.reserve(BookCount);
    for (qint32 book = 1; book <= BookCount; ++book) {
        const BookEntry& entry = CanonTable[book - 1];
        NavigationEntry& bookEntry = books.emplace_back(
            NavigationEntry{entry.abbreviation.toString(), EncodeVerseCode({book, 1, 1}), {}, {}});
        bookEntry.children.reserve(entry.chapterCount);
        for (qint32 chapter = 1; chapter <= entry.chapterCount; ++chapter)
            bookEntry.children.append(
                {QString::number(chapter), EncodeVerseCode({book, chapter, 1}), {}, {}});
    }
    return books;
}

std::optional<quint32> BookTreeList::EntryToSelect(const QList<NavigationEntry>&) const
{
    // A current chapter whose verse 1 is not in the canon has no entry in the tree, so nothing is
    // selected.
    if (!IsCanonVerse({m_current.book, m_current.chapter, 1}))
        return std::nullopt;
    // Chapter entries carry verse 1, so the verse being read is dropped: at book 43, chapter 3,
    // verse 16 the code is that of 43, 3, 1. In chapter 1 the book's own entry has the same code.
    return EncodeVerseCode({m_current.book, m_current.chapter, 1});
}

std::optional<QString> BookTreeList::Caption() const
{
    return ApplicationTitle.toString();
}

QList<NavigationEntry> HistoryList::Entries() const
{
    return VerseEntries(m_history);
}

QList<NavigationEntry> SearchHitsList::Entries() const
{
    return VerseEntries(m_hits);
}

QString SearchHitsList::Summary() const
{
    return HitsPerBookSummary(m_hits);
}

QList<NavigationEntry> TranslationHitsList::Entries() const
{
    QList<NavigationEntry> groups;
    // The index in m_found goes into the entries as their translation, so a failed part is skipped
    // without renumbering: if part 0 of three failed, the groups carry 1 and 2.
    for (qsizetype i = 0; i < m_found.size(); ++i) {
        const TranslationHits& part = m_found.at(i);
        if (part.failure)
            continue;
        const quint32 first = part.hits.isEmpty() ? 0 : part.hits.first();
        groups.append({QStringLiteral("%1 (%2)").arg(part.code).arg(part.hits.size()), first,
                       VerseEntries(part.hits, i), i});
    }
    return groups;
}

bool TranslationHitsList::IsEmpty() const
{
    return HitCount() == 0;
}

std::optional<quint32>
TranslationHitsList::EntryToSelect(const QList<NavigationEntry>& entries) const
{
    // Looks at the children rather than the headings, since a heading without hits has code 0,
    // which the base class's choice would return if that group came first.
    for (const NavigationEntry& group : entries) {
        if (!group.children.isEmpty())
            return group.children.first().code;
    }
    return std::nullopt;
}

QString TranslationHitsList::Summary() const
{
    QStringList parts;
    for (const TranslationHits& part : m_found) {
        if (!part.hits.isEmpty())
            parts.append(part.code + QStringLiteral(": ") + HitsPerBookSummary(part.hits));
    }
    return parts.join(u"\n");
}

qsizetype TranslationHitsList::HitCount() const
{
    qsizetype count = 0;
    for (const TranslationHits& part : m_found)
        count += part.hits.size();
    return count;
}

QList<quint32> BookmarksList::Listed() const
{
    // Filtering and sorting work on a copy, because the member refers to the session's own list,
    // which has to stay in canon order.
    QList<Bookmark> listed = m_bookmarks;
    if (m_choice.label)
        listed.removeIf([&](const Bookmark& bookmark) {
            return !bookmark.labels.contains(*m_choice.label);
        });
    // A stable sort, so bookmarks with equal creation times keep their canon order.
    if (m_choice.order == BookmarkOrder::NewestFirst)
        std::stable_sort(listed.begin(), listed.end(), [](const Bookmark& a, const Bookmark& b) {
            return a.created > b.created;
        });
    QList<quint32> codes;
    codes.reserve(listed.size());
    for (const Bookmark& bookmark : std::as_const(listed))
        codes.append(bookmark.verseCode);
    return codes;
}

QList<NavigationEntry> BookmarksList::Entries() const
{
    QList<NavigationEntry> entries = VerseEntries(Listed());
    for (NavigationEntry& entry : entries)
        if (const QString start = m_verseStart(entry.code); !start.isEmpty())
            entry.text += QStringLiteral("  ") + start;
    return entries;
}

std::optional<quint32> BookmarksList::EntryToSelect(const QList<NavigationEntry>& entries) const
{
    return EntryOfCurrentVerse(entries, m_current);
}

std::optional<QString> BookmarksList::Caption() const
{
    // Counted after the label filter, so it can be 0 while IsEmpty(), which looks at all the
    // bookmarks, is false.
    const qsizetype count = Listed().size();
    if (m_choice.label)
        return QStringLiteral("Versora [%1 Bookmarks: %2]").arg(count).arg(*m_choice.label);
    return QStringLiteral("Versora [%1 Bookmarks]").arg(count);
}

QList<NavigationEntry> NotesList::Entries() const
{
    return VerseEntries(m_notes);
}

std::optional<quint32> NotesList::EntryToSelect(const QList<NavigationEntry>& entries) const
{
    return EntryOfCurrentVerse(entries, m_current);
}

std::optional<QString> NotesList::Caption() const
{
    return QStringLiteral("Versora [%1 Notes]").arg(m_notes.size());
}
