/*
 * Splits typed text on blanks into a fixed-capacity term list and, for a phrase, collapses that
 * list in place into its first entry.
 */
#include "core/search/searchterms.h"

#include <QStringList>

void SplitSearchWords(const QString& text, SearchTermList& terms)
{
    terms.count = 0;
    const QStringList fields = text.split(u' ');
    const qsizetype looked = std::min(fields.size(), qsizetype(SearchTermList::Capacity));
    for (qsizetype i = 0; i < looked; ++i) {
        if (!fields.at(i).isEmpty())
            terms.terms[terms.count++] = fields.at(i);
    }
}

void JoinSearchWordsIntoPhrase(SearchTermList& terms)
{
    // An empty list stays empty instead of gaining one empty term.
    if (terms.count == 0)
        return;
    QStringList words;
    for (quint32 i = 0; i < terms.count; ++i)
        words.append(terms.terms[i]);
    terms.terms[0] = words.join(u' ');
    terms.count = 1;
}
