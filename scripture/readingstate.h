#pragma once

#include "scripture/canon.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// The state the panes of the window share instead of calling one another. A
// pane writes the items that describe a request, sets the selector word and
// broadcasts a pane message (panemessages.h); the pane that owns the request
// acts on what it finds here. Everything lives on the user-interface thread.

// What the navigation pane shows, and so what a shown chapter marks.
enum NavigationDisplay : qint32 {
    NavigationDisplayHistory = 1,
    NavigationDisplayBookTree = 2,
    NavigationDisplaySearchHits = 3,
};

// Command words, read by the visible Bible page on WM_READER_COMMAND.
inline constexpr QStringView CommandShowChapter = u"ShowChapter";
inline constexpr QStringView CommandPrevious = u"Previous";
inline constexpr QStringView CommandNext = u"Next";
inline constexpr QStringView CommandSearch = u"Search";

// Navigation modes, read by the navigation pane on WM_NAVIGATION_MODE.
inline constexpr QStringView NavigationModeHistory = u"History";
inline constexpr QStringView NavigationModeNavigation = u"Navigation";
inline constexpr QStringView NavigationModeSearch = u"Search";

struct SearchHitList {
    static constexpr quint32 Capacity = 15000;
    std::array<quint32, Capacity> codes{}; // entries from count on are stale
    quint32 count = 0;
};

struct SearchTermList {
    static constexpr quint32 Capacity = 20;
    std::array<QString, Capacity> terms;
    quint32 count = 0;
};

inline constexpr qsizetype HistoryCapacity = 20;
inline constexpr qsizetype RecentSearchCount = 7;

struct ReadingState {
    Reference currentReference{1, 1, 1};
    QString commandWord;
    QString navigationMode;
    qint32 navigationDisplay = NavigationDisplayBookTree;
    QString lookupWord;
    SearchHitList searchHits;
    SearchTermList searchTerms;
    QString searchQuery;
    QStringList recentSearches; // filled to its seven entries at start-up
    QList<quint32> history;     // newest first, each code once
};

// The one instance of the process.
ReadingState& SharedState();

// Puts every shared item back to its value at program start.
void ResetSharedState();

// Moves the code to the front of the history, dropping the oldest entries
// beyond the capacity.
void AddToHistory(quint32 code);
