#pragma once

#include "core/search/searchrequest.h"

#include <QList>
#include <QString>

// How many of the hits fall in each book, for the navigation pane's hit list:
// a word or a Strong's number is often wanted in one part of the Bible, and
// a long list does not show where its verses lie.
struct BookHitCount {
    qint32 book = 0;
    quint32 count = 0;

    friend bool operator==(const BookHitCount&, const BookHitCount&) = default;
};

// The books with hits, in the hits' order (canonical for every search).
[[nodiscard]] QList<BookHitCount> CountHitsPerBook(const SearchHits& hits);

// Books per line of the summary: a search through every book stays a short
// block that fits on a screen.
inline constexpr qsizetype SummaryBooksPerLine = 6;

// "12 hits in 2 books" ("1 hit in 1 book"), then the books with their counts by abbreviation,
// "Gen 10, Ps 2", SummaryBooksPerLine a line; empty when there are no hits.
[[nodiscard]] QString HitsPerBookSummary(const SearchHits& hits);
