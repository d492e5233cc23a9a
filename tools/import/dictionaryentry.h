#pragma once

#include <QString>
#include <QStringView>

// A lexicon or dictionary entry of a SWORD module (TEI, as Debian's Strong's
// lexicons and Nave's use; the common ThML tags too) turned into the RTF the
// Lookup page shows.
//
// The headword (<orth>) comes first in the label colour and bold, then the
// transliteration, the pronunciation in italic, and the definition as a new
// paragraph, with line breaks kept. References to other Strong's entries
// become "<433>" in the Strong's colour, Bible references "{Gen-25-25}" in the
// cross-reference colour, so that a double click can follow either. The
// source's own braces (Strong's Hebrew marks the KJV renderings with them)
// are escaped.
[[nodiscard]] QString ConvertDictionaryEntry(QStringView markup);
