#pragma once

#include <QString>
#include <QStringView>

// The SearchText.Words form of a verse: its words as a reader sees them (the
// importer leaves out the reference label, Strong's numbers, notes and cross
// references), reduced to words between single blanks, so that a LIKE
// pattern such as "% lord %" or "%the lord said%" matches whole words and
// phrases whatever punctuation or typographic apostrophes stand in the verse.
//
// The typographic apostrophes U+2019 and U+2018 become "'"; every character
// that is neither a letter, a digit, "'" nor "-" becomes a blank; combining
// marks (Hebrew points, Greek accents written apart) stay with their letter
// rather than splitting the word; runs of blanks collapse to one; the result
// begins and ends with exactly one blank. Case is kept: the search compares
// with LIKE, which ignores ASCII case by itself.
[[nodiscard]] QString NormalizeSearchWords(QStringView visibleText);
