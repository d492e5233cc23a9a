/*
 * Removes equal entries before trimming, so repeating a listed search pushes no other entry out.
 */
#include "search/recentsearches.h"

#include "scripture/readingstate.h"

void AddToRecentSearches(const QString& text)
{
    QStringList& recent = SharedState().recentSearches;
    recent.removeAll(text);
    recent.prepend(text);
    while (recent.size() > RecentSearchCount)
        recent.removeLast();
}
