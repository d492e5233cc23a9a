/*
 * Keeps a short search history without repeats, newest first.
 */
#include "core/search/recentsearches.h"

void AddToRecentSearches(QStringList& recent, const QString& text)
{
    // Done after the prepend, this would delete the new entry too.
    recent.removeAll(text);
    recent.prepend(text);
    while (recent.size() > RecentSearchCount)
        recent.removeLast();
}
