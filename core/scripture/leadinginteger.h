#pragma once

#include <QStringView>

// The integer at the start of a text as C's atoi finds it: after leading
// blanks, an optional sign and the digits up to the first other character.
// Gives the sign and the digits, or an empty view when there are no digits.
// Settings and cross references are read this way, as the platform read
// them; the caller decides what a value too large for its type means.
[[nodiscard]] QStringView LeadingInteger(QStringView text);
