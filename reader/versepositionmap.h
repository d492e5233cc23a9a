#pragma once

#include <QtGlobal>

#include <map>
#include <optional>

// Where each verse of a shown chapter lies in the rendered text, so that a
// click or a mark can be tied to its verse code. Entries are ordered by their
// end position and unique by it: a second entry with the same end is
// ignored, as a verse whose label could not be told apart would be.
class VersePositionMap {
public:
    struct Entry {
        qint32 start = 0; // position of the verse's reference label
        qint32 end = 0;   // last position that belongs to the verse
        quint32 code = 0;
    };

    void Clear() { m_entries.clear(); }
    void Insert(const Entry& entry) { m_entries.try_emplace(entry.end, entry); }
    [[nodiscard]] qsizetype Size() const { return qsizetype(m_entries.size()); }

    // The verse whose range contains the position: the first entry (by end)
    // that ends at or after it, provided it starts at or before it.
    [[nodiscard]] std::optional<Entry> FindVerseAt(qint32 position) const
    {
        const auto found = m_entries.lower_bound(position);
        if (found == m_entries.end() || found->second.start > position)
            return std::nullopt;
        return found->second;
    }

    [[nodiscard]] auto begin() const { return m_entries.begin(); }
    [[nodiscard]] auto end() const { return m_entries.end(); }

private:
    std::map<qint32, Entry> m_entries;
};
