#pragma once

#include "core/scripture/canon.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// A reference as a person types it, read into a verse of the canon or into
// the reason it names none.
struct TypedReference {
    std::optional<Reference> reference;
    // Empty when there is a reference; otherwise a sentence for the person
    // who typed the text, such as "Genesis has 50 chapters".
    QString problem;
};

// Reads a book, a chapter and an optional verse: "John 3:16", "jn 3 16",
// "1 Cor 13", "I Samuel 3.10", "Ps 119:105", "Song 2", "rev22". The book is
// named by its full name (with "1", "2", "3" or "I", "II", "III" for its
// number), the abbreviation of the canon table or a common abbreviation
// ("Jn", "Mt", "Gn", "Psalm"), in any case, with or without blanks and dots
// inside it. Without a verse the reference names verse 1. A book of one
// chapter may be given its verse alone ("Jude 3" is Jude 1:3) or nothing
// ("Obadiah" is Obadiah 1:1). Anything the canon lacks (an unknown book,
// chapter 0, Genesis 51, John 3:37) gives the problem instead.
[[nodiscard]] TypedReference ReadTypedReference(QStringView text);

// The full name of every book, "1 Samuel" rather than "I Samuel", in the
// canon's order: what a box that completes book names offers.
[[nodiscard]] QStringList BookNamesToComplete();
