#pragma once

#include "core/modules/moduledatabase.h"
#include "core/modules/wordindexreader.h"
#include "core/search/searchrequest.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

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
    // foreign or damaged one, a wrong password), then checks that it is a
    // Bible (WrongKindError) and holds a BibleTable of the columns (Code, Text).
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

    // The verses that answer the search, at most SearchHitLimit of them
    // (biblesearch.h says how). Throws ModuleError: for a search this module
    // cannot answer (no search words, or Strong's numbers in a module of the
    // older format) before anything is read, leaving `hits` as they were; for
    // a failure while reading, leaving in `hits` the verses read so far, which
    // are none when the word index answers.
    void FindVerses(const SearchRequest& request, SearchHits& hits) const;

private:
    explicit BibleModule(ModuleDatabase database);

    void FindIndexedVerses(const SearchRequest& request, const WordIndexQuery& query,
                           SearchHits& hits) const;

    ModuleDatabase m_database;
    SqliteStatement m_chapter;
    SqliteStatement m_verse;
    bool m_hasSearchWords = false;
    bool m_hasStrongsTags = false;
    std::optional<WordIndexReader> m_wordIndex; // nothing in a module made without it
};
