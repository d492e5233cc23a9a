#pragma once

#include "core/scripture/canon.h"

#include <QStringView>

#include <optional>

// Reads a reference typed by a person: a book, a chapter and an optional
// ":verse", such as "John 3", "Ps 119", "1Sam 3", "1 Samuel 3:10",
// "Psalms 23" or "Song of Solomon 2". The book is named by its abbreviation,
// its full name (with "1", "2", "3" for the leading "I", "II", "III"),
// "Psalm" or "Revelation"; case and blanks inside the name do not matter.
// Without a verse the reference names verse 1. Anything the canon lacks
// (an unknown book, chapter 0, Genesis 51, John 3:37) gives nothing.
[[nodiscard]] std::optional<Reference> ParseReference(QStringView text);
