#pragma once

#include "core/scripture/canon.h"

#include <optional>

// Verse 1 of the chapter after or before the one `from` names, across the
// ends of books; nothing at either end of the canon, and nothing for a
// reference whose book or chapter the canon does not hold.
[[nodiscard]] std::optional<Reference> NextChapter(Reference from);
[[nodiscard]] std::optional<Reference> PreviousChapter(Reference from);

// The verse after or before the one `from` names: within its chapter, or
// across the chapter's edge to the first verse of the next chapter or the
// last of the previous one; nothing at either end of the canon, and nothing
// for a reference that names no verse of the canon.
[[nodiscard]] std::optional<Reference> NextVerse(Reference from);
[[nodiscard]] std::optional<Reference> PreviousVerse(Reference from);
