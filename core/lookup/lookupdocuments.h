#pragma once

#include <QString>
#include <QStringView>

// The bodies of the Lookup page's RTF documents: what follows the document
// header (stylesheet.h), closing "}" included, so that one body shows in any
// look, the header of which the page puts before it. Text from a module row
// is RTF already and goes in as it is; the lookup word and the Strong's
// number come from what the user picked and are escaped, so that a "{" or
// "\" in them cannot break the document.

// "\", "{" and "}" preceded by a backslash.
[[nodiscard]] QString EscapeRtf(QStringView text);

// A heading, escaped, bold in colour 1 on a line of its own, then `text`
// (RTF) in colour 2: a part of a body, without the closing "}".
[[nodiscard]] QString HeadedSection(QStringView heading, const QString& text);

// What a dictionary lookup has composed before it reads the module:
// "\cf1\b ". A database failure leaves the page showing this.
[[nodiscard]] QString DictionaryBodyOpening();

// The headword bold in colour 1, a blank, the entry in colour 2.
[[nodiscard]] QString DictionaryEntryBody(const QString& code, const QString& text);
[[nodiscard]] QString DictionaryNotFoundBody(QStringView word);
// In the style of the not-found body, when no dictionary is installed.
[[nodiscard]] QString NoDictionaryBody(QStringView word);

// The Strong's number, then "not found in dictionary" in colour 2.
[[nodiscard]] QString LexiconNotFoundBody(QStringView number);

// A lexicon entry or a cross-referenced verse: the row's text alone. An empty
// text gives the empty document.
[[nodiscard]] QString RowTextBody(const QString& text);
