#pragma once

#include "core/modules/modulekey.h"
#include "core/modules/moduleformat.h"

#include <QStringList>

#include <optional>

// A thorough check of one module file, for versora-tool verify: that it
// opens with the password, its kind, its tables and columns (names, types,
// order), and its rows. A Bible must hold the 31,102 verses of the canon
// with rowid n = absolute verse index n and the canon's code in each row,
// and SearchText the same codes, each with the words of its verse's text,
// and the word index those words give (core/search/wordindex.h); a
// dictionary or lexicon must be non-empty with codes of its kind's type,
// each row's key after the one before in the key's own order (so none
// twice): the importer writes them so, and an entry moved to another key
// would show under the wrong headword or Strong's number. A commentary must
// hold entries, each covering at least one verse of the canon, numbered in
// the order of their first verses, and no verse may lead to a missing entry;
// its introductions, where it has them, each a text keyed by the first verse
// of a chapter.

struct ModuleCheckReport {
    std::optional<ModuleKind> kind; // known once the module has opened
    qint64 rows = 0;                // of BibleTable, DictionaryTable or CommentaryTable
    QStringList problems;           // one sentence each; empty when sound

    [[nodiscard]] bool Sound() const { return problems.isEmpty(); }
};

// Rows of the same kind of fault beyond this many are summed up in one line.
inline constexpr qsizetype ReportedRowProblems = 10;

// The words SearchText must hold for a verse's stored text. The rule belongs
// to the importer, above this layer, so the caller hands it in.
using VerseWordsRule = QString (*)(QStringView storedText);

[[nodiscard]] ModuleCheckReport CheckModuleFile(const QString& path, const ModuleKey& key,
                                                VerseWordsRule verseWords);
