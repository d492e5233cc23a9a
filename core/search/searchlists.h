#pragma once

#include <QString>

#include <array>

// The two lists a search fills: the words it looks for and the verses it
// found. Both have the fixed capacities people know from the program: twenty
// words, fifteen thousand hits.

struct SearchTermList {
    static constexpr quint32 Capacity = 20;
    std::array<QString, Capacity> terms;
    quint32 count = 0;
};

struct SearchHitList {
    static constexpr quint32 Capacity = 15000;
    std::array<quint32, Capacity> codes{}; // entries from count on are stale
    quint32 count = 0;
};
