#pragma once

#include "core/modules/modulekey.h"
#include "core/search/searchrequest.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class BibleModule;

// How a Bible module answers a search (BibleModule::FindVerses): one SQL
// statement over its tables, with everything the reader typed bound as
// values, so no typed text can change what the statement does.
//
// A module with a word index (core/search/wordindexquery.h) answers a word
// search from it instead, finding the same verses: exactly, for words; for a
// phrase, the verses that hold all its words, each then checked with this
// statement confined to that verse. The statement alone answers a module
// without the index, and the few searches the index cannot.
//
// Words are matched through LIKE against SearchText.Words, which holds what a
// reader sees of each verse with punctuation turned into blanks, so "the lord
// said" is found across the Strong's numbers of the stored text. Each word
// becomes "%word%" for a partial match and "% word %" for a whole word; its
// "%", "_" and "\" are escaped, "\" being every LIKE's ESCAPE character, so
// that a typed "%%%" does not list every verse. Every word: the LIKEs joined
// by AND; any words: by OR; a phrase is one word with blanks in it.
//
// Words are compared without regard to accents (searchfolding.h): a word that
// folding changes beyond ASCII case is looked for folded or as typed
// (wordforms.h), so that modules of the older format, whose words kept their
// accents, answer as they always did. A word of ASCII letters is matched
// exactly as it always was.
//
// Strong's numbers are looked up in StrongsTag, each within the books of its
// lexicon; every number: the verses tagged with all of them; any: with one.

struct SearchStatement {
    QString sql;
    QList<QVariant> values; // for ?1, ?2, ...: qint64 or QString
};

// Throws std::invalid_argument for a request with neither words nor numbers.
[[nodiscard]] SearchStatement ComposeSearchStatement(const SearchRequest& request);

// Opens the module at `modulePath` with the key for a search, as
// versora-tool does. Throws ModuleError; a module that holds no Bible text
// "cannot be searched".
[[nodiscard]] std::shared_ptr<const BibleModule> OpenModuleToSearch(const QString& modulePath,
                                                                    const ModuleKey& key);
