/*
 * Answers one request from several translations in turn, keeping a ModuleError as that
 * translation's failure; any other exception ends the whole search.
 */
#include "core/modules/translationsearch.h"

QList<TranslationHits> SearchTranslations(const QList<TranslationToSearch>& translations,
                                          const SearchRequest& request)
{
    QList<TranslationHits> found;
    found.reserve(translations.size());
    for (const TranslationToSearch& translation : translations) {
        TranslationHits& answer = found.emplaceBack(TranslationHits{translation.code, {}, {}});
        try {
            translation.module()->FindVerses(request, answer.hits);
        } catch (const ModuleError& error) {
            // FindVerses may have added hits before it threw.
            answer.hits.clear();
            answer.failure = error;
        }
    }
    return found;
}
