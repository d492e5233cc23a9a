#pragma once

#include "core/scripture/canon.h"

#include <QString>
#include <QStringView>

#include <optional>

// How the Lookup page reads the word a Bible page hands it. The first
// character decides: "<" begins a Strong's number such as "<430>", "{" a
// cross reference such as "{Gen-3-16}", anything else is a dictionary word.

enum class LookupKind {
    TooShort, // fewer than two characters: the page only comes to the front
    StrongsNumber,
    CrossReference,
    DictionaryWord,
};

[[nodiscard]] LookupKind KindOfLookupWord(QStringView word);

// The characters between the first one and the first ">": "430" for "<430>".
// Nothing when there is no ">" or it stands at position 0 or 1 ("<>").
[[nodiscard]] std::optional<QString> StrongsNumberOf(QStringView word);

// The lexicon module for the book being read: "Hebrew" up to Malachi, then
// "Greek".
[[nodiscard]] QString LexiconCode(qint32 book);

// What a cross-reference word names.
struct CrossReferenceTarget {
    enum class Kind {
        Malformed,    // fewer than two hyphens: nothing happens
        OutsideCanon, // no such book, chapter or verse: an empty document
        Verse,
    };
    Kind kind = Kind::Malformed;
    Reference reference; // meaningful for Kind::Verse only
};

// "{Gen-3-16}": the abbreviation from behind the brace to the first hyphen
// (exact, with case), the chapter between the hyphens and the verse behind
// the second one, each read as C's atoi reads (so the closing brace does not
// matter, and text without digits is 0).
[[nodiscard]] CrossReferenceTarget ParseCrossReference(QStringView word);
