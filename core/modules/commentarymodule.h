#pragma once

#include "core/modules/moduledatabase.h"

#include <QString>

#include <optional>

// A commentary opened read-only for as long as it is held: the comment on a
// verse, which may be one the source wrote on a whole passage. Every failure
// throws ModuleError with a description for the user.

struct CommentaryEntry {
    QString text;          // RTF, as the importer stored it
    quint32 firstVerse = 0; // the codes of the first and last verse it covers
    quint32 lastVerse = 0;

    friend bool operator==(const CommentaryEntry&, const CommentaryEntry&) = default;
};

class CommentaryModule {
public:
    // Opens the module at `path` (ModuleDatabase::Open: a missing file, a
    // foreign or damaged one, a wrong password), then checks that it is a
    // commentary (WrongKindError) and holds its two tables with the columns
    // the look-up reads, and its table of introductions, where it has one,
    // with the columns that one reads.
    [[nodiscard]] static CommentaryModule Open(const QString& path, const ModuleKey& key);

    [[nodiscard]] const QString& Path() const { return m_database.Path(); }

    // The comment that covers verse `code`; nothing when the source has none.
    [[nodiscard]] std::optional<CommentaryEntry> EntryCovering(quint32 code) const;

    // The introduction (RTF) shown before the comment on verse `code`, the
    // first verse of the book or chapter it introduces; nothing for any
    // other verse, and in a commentary made before introductions were kept.
    [[nodiscard]] std::optional<QString> IntroductionBefore(quint32 code) const;

private:
    explicit CommentaryModule(ModuleDatabase database);

    ModuleDatabase m_database;
    SqliteStatement m_covering;
    SqliteStatement m_introduction; // none in an older commentary
};
