#pragma once

#include <QString>
#include <QStringView>

// The Words column of SearchText: the text a reader sees of a verse (its
// words, without RTF markup, reference label, Strong's numbers, footnotes and
// cross references), reduced so that LIKE patterns such as "% lord %" and
// "%the lord said%" match it word for word: typographic apostrophes (U+2019,
// U+2018) become "'", every character that is neither a letter (with its
// marks), a digit, an apostrophe nor a hyphen becomes a blank, runs of blanks
// collapse, and one blank stands at each end. Case is kept; LIKE ignores it.
// An empty verse gives " ".
[[nodiscard]] QString SearchWords(QStringView visibleText);
