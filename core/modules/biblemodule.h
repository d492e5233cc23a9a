#pragma once

#include "core/modules/moduledatabase.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <span>

// A Bible module opened read-only for as long as it is held: the chapters
// the Bible page shows, the verse a cross reference names, the hits of a
// search. Every failure throws ModuleError with a description for the user.

struct ModuleVerse {
    quint32 code = 0;
    QString text;
};

class BibleModule {
public:
    // A verse of a chapter arrives cut to fewer than this many UTF-16 units,
    // as the fixed row buffer the stored text was designed for held it.
    static constexpr qsizetype ChapterTextCapacity = 65000;

    // Opens the module at `path` (ModuleDatabase::Open: a missing file, a
    // foreign or damaged one, a wrong password), then checks that it holds a
    // BibleTable of the columns (Code, Text).
    [[nodiscard]] static std::shared_ptr<const BibleModule> Open(const QString& path,
                                                                 const ModuleKey& key);
    // The same check on a module already opened.
    [[nodiscard]] static std::shared_ptr<const BibleModule> FromDatabase(ModuleDatabase database);

    [[nodiscard]] const QString& Path() const { return m_database.Path(); }

    // The verses of the chapter in verse order, each text cut (see
    // ChapterTextCapacity); none for a chapter the canon lacks. Throws
    // "... has too few rows." when the module lacks one of its verses.
    [[nodiscard]] QList<ModuleVerse> ChapterVerses(qint32 book, qint32 chapter) const;

    // The whole Text of verse `code`; nothing when the module has no such verse.
    [[nodiscard]] std::optional<QString> VerseText(quint32 code) const;

    // Runs a search statement, whose first column is a verse code, and
    // stores the codes in the statement's order in `codes`, at most as many
    // as it holds; further rows are left unread. `count` tells how many stand
    // there at every moment: a statement that cannot run leaves both as they
    // were; a failure while reading leaves the codes read so far.
    void ReadSearchHits(const QString& statement, std::span<quint32> codes, quint32& count) const;

private:
    explicit BibleModule(ModuleDatabase database);

    ModuleDatabase m_database;
    SqliteStatement m_chapter;
    SqliteStatement m_verse;
};
