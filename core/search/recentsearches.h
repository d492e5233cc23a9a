#pragma once

#include <QString>
#include <QStringList>

// How many recent searches the search box offers and the settings keep.
inline constexpr qsizetype RecentSearchCount = 7;

// Puts the text at the front of the recent searches: an entry equal to it
// (same UTF-16 units, case counts) moves rather than repeats, and the oldest
// entries beyond RecentSearchCount drop out.
void AddToRecentSearches(QStringList& recent, const QString& text);
