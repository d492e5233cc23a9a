#pragma once

#include <QString>
#include <QStringView>

// The RTF documents of the Lookup page. Each is the document header, a body
// and the closing "}". Text from a module row is RTF already and goes in as
// it is; the lookup word and the Strong's number come from what the user
// picked and are escaped, so that a "{" or "\" in them cannot break the
// document.

// "\", "{" and "}" preceded by a backslash.
[[nodiscard]] QString EscapeRtf(QStringView text);

// What a dictionary lookup has composed before it reads the module: the
// header and "\cf1\b ". A database failure leaves the page showing this.
[[nodiscard]] QString DictionaryDocumentOpening(const QString& header);

// The headword bold in colour 1, a blank, the entry in colour 2.
[[nodiscard]] QString DictionaryEntryDocument(const QString& header, const QString& code,
                                              const QString& text);
[[nodiscard]] QString DictionaryNotFoundDocument(const QString& header, QStringView word);
// In the style of the not-found document, when no dictionary is installed.
[[nodiscard]] QString NoDictionaryDocument(const QString& header, QStringView word);

// The Strong's number, then "not found in dictionary" in colour 2.
[[nodiscard]] QString LexiconNotFoundDocument(const QString& header, QStringView number);

// A lexicon entry or a cross-referenced verse: the row's text alone. An empty
// text gives the empty document.
[[nodiscard]] QString RowTextDocument(const QString& header, const QString& text);
