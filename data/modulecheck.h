#pragma once

#include "data/moduleformat.h"

#include <QStringList>

#include <optional>

// A thorough check of one module file, for versora-tool verify: that it
// opens with the password, its kind, its tables and columns (names, types,
// order), and its rows. A Bible must hold the 31,102 verses of the canon
// with rowid n = absolute verse index n and the canon's code in each row,
// and SearchText the same codes; a dictionary or lexicon must be non-empty
// with codes of its kind's type.

struct ModuleCheckReport {
    std::optional<ModuleKind> kind; // known once the module has opened
    qint64 rows = 0;                // of BibleTable or DictionaryTable
    QStringList problems;           // one sentence each; empty when sound

    [[nodiscard]] bool Sound() const { return problems.isEmpty(); }
};

// Rows of the same kind of fault beyond this many are summed up in one line.
inline constexpr qsizetype ReportedRowProblems = 10;

[[nodiscard]] ModuleCheckReport CheckModuleFile(const QString& path, const QString& password);
