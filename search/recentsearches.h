#pragma once

#include <QString>

// Puts the text at the front of the shared recent-search list: an entry equal
// to it (same UTF-16 units, case counts) moves rather than repeats, and the
// oldest entries beyond the seven the list keeps drop out.
void AddToRecentSearches(const QString& text);
