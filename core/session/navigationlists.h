#pragma once

#include "core/modules/translationsearch.h"
#include "core/scripture/canon.h"
#include "core/search/searchrequest.h"
#include "core/session/navigationlist.h"
#include "core/study/studyitems.h"

#include <QList>

#include <functional>

// The lists the reader always has. Each reads the session's state it
// lists when the pane asks, so it is never out of date.

// The 66 books, each holding its chapters; the current chapter is selected,
// and a chapter chosen here shows no verse background.
class BookTreeList final : public NavigationList {
public:
    explicit BookTreeList(const Reference& current) : m_current(current) {}

    [[nodiscard]] QList<NavigationEntry> Entries() const override;
    [[nodiscard]] bool IsEmpty() const override { return false; }
    [[nodiscard]] std::optional<quint32>
    EntryToSelect(const QList<NavigationEntry>& entries) const override;
    [[nodiscard]] bool MarksActiveVerseBackground() const override { return false; }
    [[nodiscard]] std::optional<QString> Caption() const override;

private:
    const Reference& m_current;
};

// The verses shown before, newest first.
class HistoryList final : public NavigationList {
public:
    explicit HistoryList(const QList<quint32>& history) : m_history(history) {}

    [[nodiscard]] QList<NavigationEntry> Entries() const override;
    [[nodiscard]] bool IsEmpty() const override { return m_history.isEmpty(); }

private:
    const QList<quint32>& m_history;
};

// The verses the last search found, with how many each book holds; the
// search words are marked in the verse chosen, unless they were found in the
// reader's notes rather than in the text.
class SearchHitsList final : public NavigationList {
public:
    enum class FoundIn { Text, Notes };

    SearchHitsList(const SearchHits& hits, FoundIn foundIn) : m_hits(hits), m_foundIn(foundIn) {}

    [[nodiscard]] QList<NavigationEntry> Entries() const override;
    [[nodiscard]] bool IsEmpty() const override { return m_hits.isEmpty(); }
    [[nodiscard]] QString Summary() const override;
    [[nodiscard]] bool MarksSearchWords() const override { return m_foundIn == FoundIn::Text; }

private:
    const SearchHits& m_hits;
    FoundIn m_foundIn;
};

// The hits of one search in every translation open, a group for each in the
// order of their tabs (those that could not be searched left out), headed by
// its code and count ("KJV (22)"): a verse chosen in a group is shown in that
// group's translation, which comes to the front, with the search words
// marked; the heading shows the group's first hit, and a group without hits
// keeps its heading, which leads nowhere. The first hit of the first group
// that has one is selected.
class TranslationHitsList final : public NavigationList {
public:
    explicit TranslationHitsList(const QList<TranslationHits>& found) : m_found(found) {}

    [[nodiscard]] QList<NavigationEntry> Entries() const override;
    [[nodiscard]] bool IsEmpty() const override;
    [[nodiscard]] std::optional<quint32>
    EntryToSelect(const QList<NavigationEntry>& entries) const override;
    // Each translation's hits per book under its code.
    [[nodiscard]] QString Summary() const override;
    [[nodiscard]] bool MarksSearchWords() const override { return true; }
    // The hits of every group together.
    [[nodiscard]] qsizetype HitCount() const;

private:
    const QList<TranslationHits>& m_found; // one for each translation, in tab order
};

// Which bookmarks the Bookmarks list shows, and in which order.
struct BookmarkListChoice {
    BookmarkOrder order = BookmarkOrder::Canon;
    std::optional<QString> label; // only the bookmarks that carry it
};

// The start of a verse's words (VerseStarts), or nothing.
using VerseStartOf = std::function<QString(quint32 code)>;

// The reader's bookmarks as the choice asks, each with the start of its
// verse; the caption counts those listed and names the label they carry.
// Listed anew at every toggle, it never moves the reader by itself: the
// current verse's entry is selected when it has one, otherwise none.
class BookmarksList final : public NavigationList {
public:
    BookmarksList(const QList<Bookmark>& bookmarks, const BookmarkListChoice& choice,
                  const Reference& current, VerseStartOf verseStart)
        : m_bookmarks(bookmarks), m_choice(choice), m_current(current),
          m_verseStart(std::move(verseStart))
    {
    }

    [[nodiscard]] QList<NavigationEntry> Entries() const override;
    [[nodiscard]] bool IsEmpty() const override { return m_bookmarks.isEmpty(); }
    [[nodiscard]] std::optional<quint32>
    EntryToSelect(const QList<NavigationEntry>& entries) const override;
    [[nodiscard]] std::optional<QString> Caption() const override;

private:
    [[nodiscard]] QList<quint32> Listed() const;

    const QList<Bookmark>& m_bookmarks; // canon order
    const BookmarkListChoice& m_choice;
    const Reference& m_current;
    VerseStartOf m_verseStart;
};

// The verses that have a note, in canon order; the caption counts them. It is
// listed anew while a note is typed, so it never moves the reader by itself:
// the current verse's entry is selected when it has one, otherwise none.
class NotesList final : public NavigationList {
public:
    NotesList(const QList<quint32>& notes, const Reference& current)
        : m_notes(notes), m_current(current)
    {
    }

    [[nodiscard]] QList<NavigationEntry> Entries() const override;
    [[nodiscard]] bool IsEmpty() const override { return m_notes.isEmpty(); }
    [[nodiscard]] std::optional<quint32>
    EntryToSelect(const QList<NavigationEntry>& entries) const override;
    [[nodiscard]] std::optional<QString> Caption() const override;

private:
    const QList<quint32>& m_notes;
    const Reference& m_current;
};
