#pragma once

#include <QtGlobal>

// The verse codes a search is confined to, both ends included.
struct VerseCodeBounds {
    quint32 lower = 0;
    quint32 upper = 0;

    friend bool operator==(const VerseCodeBounds&, const VerseCodeBounds&) = default;
};

// The bounds of the books between two entries of the book lists (index 0 is
// Genesis, 65 Revelation): from the first verse of the earlier book to the
// last verse of the later one, so a reversed choice searches the same books.
// Throws std::out_of_range for an index outside 0..65.
[[nodiscard]] VerseCodeBounds BookRangeBounds(int fromIndex, int toIndex);
