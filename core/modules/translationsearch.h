#pragma once

#include "core/errors/moduleerror.h"
#include "core/modules/biblemodule.h"
#include "core/search/searchrequest.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// One search run in several translations at once, for a person comparing how
// they word a passage: each translation answers the same request on its own
// (BibleModule::FindVerses), with a limit of SearchHitLimit of its own.
//
// The typed words need nothing per translation: no module records its
// language, the importer folds the words of every module the same way
// (searchfolding.h, decomposed without marks, whatever the script), and each
// module looks for a typed word folded and as typed (wordforms.h). So a word
// typed without its accents finds the Spanish verse that carries them and the
// English one that never had any, in one search.

// A translation to search: its code and how to reach its module, opened
// only when its turn comes, so that a caller that opens each module for the
// search holds one at a time. Throws ModuleError when the module cannot be
// opened.
struct TranslationToSearch {
    QString code;
    std::function<std::shared_ptr<const BibleModule>()> module;
};

// A translation's part of the answer: its hits in canonical order, or why it
// could not be searched (its hits then empty).
struct TranslationHits {
    QString code;
    SearchHits hits;
    std::optional<ModuleError> failure;
};

// The request run in every translation, in the order given, one entry for
// each; a failure of one translation does not keep the others from being
// searched.
[[nodiscard]] QList<TranslationHits>
SearchTranslations(const QList<TranslationToSearch>& translations, const SearchRequest& request);
