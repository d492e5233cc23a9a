#pragma once

#include "core/search/bookrange.h"

#include <QString>
#include <QStringView>

#include <optional>

// A Strong's number as people type it into the search: "<430>", "430" in
// angle brackets with or without a letter ("<H430>", "<H0430>", "<g26>"), or
// the letter without brackets ("H430", "h430", "G26"). H names the Hebrew
// lexicon, G the Greek; without a letter the number means what the reader
// shows after a word: Hebrew in the Old Testament books, Greek in the New.
struct StrongsNumber {
    enum class Lexicon { OfTheBook, Hebrew, Greek };

    Lexicon lexicon = Lexicon::OfTheBook;
    quint32 number = 0;

    friend bool operator==(const StrongsNumber&, const StrongsNumber&) = default;
};

// The number the whole text (blanks around it aside) names; nothing for any
// other text, which is then searched as words. Leading zeros are dropped;
// at most five digits.
[[nodiscard]] std::optional<StrongsNumber> ParseStrongsNumber(QStringView text);

// How the reader shows the number after a word: "<430>".
[[nodiscard]] QString ShownStrongsNumber(const StrongsNumber& strongs);

// The part of the bounds whose books the number can tag: the Old Testament
// books for Hebrew, the New for Greek, all of them for the number of the
// book. Empty (lower > upper) when none is left.
[[nodiscard]] VerseCodeBounds StrongsBounds(const StrongsNumber& strongs, VerseCodeBounds bounds);
