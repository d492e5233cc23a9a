#pragma once

#include "core/modules/moduledatabase.h"

#include <QString>

#include <optional>

// A dictionary or a lexicon opened read-only for one look-up: both keep
// their entries in DictionaryTable, a dictionary under its headwords, a
// lexicon under Strong's numbers. Every failure throws ModuleError with a
// description for the user.

struct DictionaryEntry {
    QString headword;
    QString text;
};

// The look-ups' statements. The looked-up values are bound parameters, so a
// quote in them ("Lord's") is only a character.
extern const QString LexiconEntryStatement;
extern const QString DictionaryPrefixStatement;

class DictionaryModule {
public:
    // Opens the module at `path` as ModuleDatabase::Open does.
    [[nodiscard]] static DictionaryModule Open(const QString& path, const ModuleKey& key);

    // The entry of a Strong's number: the lexicon's codes are numbers; a
    // number that is not one ("H430") matches no entry.
    [[nodiscard]] std::optional<QString> LexiconEntry(const QString& number) const;

    // The first entry in key order whose headword begins with `word`, ASCII
    // letters in either case. The word is a LIKE pattern, as it always was:
    // "Ab_l" finds "Abel".
    [[nodiscard]] std::optional<DictionaryEntry> FirstEntryBeginningWith(const QString& word) const;

private:
    explicit DictionaryModule(ModuleDatabase database) : m_database(std::move(database)) {}

    [[nodiscard]] SqliteStatement PrepareLookUp(const QString& statement) const;

    ModuleDatabase m_database;
};
