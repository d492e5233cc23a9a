#pragma once

#include <QList>
#include <QString>

#include <optional>

// One entry of a list the navigation pane shows: a verse under the text it
// is listed by, with the entries it holds (a book's chapters).
struct NavigationEntry {
    QString text;
    quint32 code = 0; // the verse shown when the entry is chosen; 0: a heading alone
    QList<NavigationEntry> children;
    // The translation (its index among the texts in use) the verse is shown
    // in, which comes to the front; nothing: the one in front.
    std::optional<qsizetype> translation;
};

// A list the navigation pane can show: the book tree, the history, the search
// hits, and whatever list comes next. Choosing an entry shows the chapter of
// its verse with that verse current; the list says how that chapter is
// marked, so a new list brings its own rule rather than a branch in the
// chapter display.
class NavigationList {
public:
    virtual ~NavigationList() = default;

    [[nodiscard]] virtual QList<NavigationEntry> Entries() const = 0;
    // A list with nothing in it is not shown: the pane keeps what it shows.
    [[nodiscard]] virtual bool IsEmpty() const = 0;
    // The verse of the entry selected when the list, whose `entries` are
    // those Entries() gave, is shown; by default the first entry's. Selecting
    // it shows its chapter.
    [[nodiscard]] virtual std::optional<quint32>
    EntryToSelect(const QList<NavigationEntry>& entries) const;
    // Shown over the list on demand ("12 hits in 2 books ...").
    [[nodiscard]] virtual QString Summary() const { return {}; }
    // Whether the active verse of a chapter reached while the list is shown
    // gets its background, and whether the search words are marked in it.
    [[nodiscard]] virtual bool MarksActiveVerseBackground() const { return true; }
    [[nodiscard]] virtual bool MarksSearchWords() const { return false; }
    // The main window's caption while the list is shown; nothing leaves the
    // caption as it is.
    [[nodiscard]] virtual std::optional<QString> Caption() const { return std::nullopt; }
};
