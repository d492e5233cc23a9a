#pragma once

#include "core/modules/moduledatabase.h"
#include "core/search/bookrange.h"
#include "core/search/wordindexquery.h"

#include <optional>
#include <vector>

// The word index of an open Bible module (core/search/wordindex.h), read
// for a search: one read of the word list, and one row of SearchWordVerses
// for each word that holds a needle, whose places are read only for a
// phrase and only in the verses that hold all its words.
class WordIndexReader {
public:
    // Nothing when the module lacks the index. Nothing either when its
    // SearchText is no table: the index holds the words of the table it was
    // made from, and a view in its place may show others.
    [[nodiscard]] static std::optional<WordIndexReader> Open(const ModuleDatabase& database);

    // The verses within `bounds` that answer `query`, in ascending order;
    // when the query is not exact, a superset of them. Throws ModuleError.
    [[nodiscard]] std::vector<quint32> Verses(const ModuleDatabase& database,
                                              const WordIndexQuery& query,
                                              const VerseCodeBounds& bounds) const;

private:
    WordIndexReader(SqliteStatement list, SqliteStatement verses);

    // Per word, per form, per needle: the offsets of the words that hold it.
    using NeedleWords = std::vector<std::vector<qint64>>;
    using WordOffsets = QList<QList<NeedleWords>>;

    // A row of SearchWordVerses; the positions only when asked for.
    struct WordRow {
        QByteArray verses;
        QByteArray positions;
    };

    [[nodiscard]] WordOffsets FindWords(const ModuleDatabase& database,
                                        const WordIndexQuery& query) const;
    [[nodiscard]] std::vector<WordRow> ReadRows(const ModuleDatabase& database,
                                                const std::vector<qint64>& offsets,
                                                bool withPositions) const;
    [[nodiscard]] std::vector<quint32> VersesOfForm(const ModuleDatabase& database,
                                                    const NeedleWords& needles,
                                                    bool consecutive) const;

    SqliteStatement m_list;
    SqliteStatement m_verses;
};
