#pragma once

#include <QStringView>

#include <array>

// The searches offered in the search box until the user has made his own.
extern const std::array<QStringView, 7> DefaultSearches;

// Loads the saved reading state at start-up, before any pane exists: the
// recent-search list and the current reference from the settings file, and
// the translation and dictionary catalogues. It holds no data of its own and
// never writes; the main frame saves the same values when the window closes.
class CVersoraDoc {
public:
    CVersoraDoc();
};

// The two halves of the constructor, for callers that need only one.
void LoadRecentSearches();

// A saved reference that names no verse of the canon (a hand-edited file)
// is replaced by Genesis 1:1, so the chapter reader never sees it.
void LoadCurrentReference();
