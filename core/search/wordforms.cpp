/*
 * Gives a word's search forms by folding it and dropping the folded form when LIKE could not tell
 * the two apart.
 */
#include "core/search/wordforms.h"

#include "core/search/searchfolding.h"

namespace {

// LIKE ignores the case of ASCII letters by itself.
bool SameForLike(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        // Beyond ASCII a mere case difference counts too, so "É" and "é" are not the same here.
        if (x != y && (x >= 0x80 || y >= 0x80 || QChar::toLower(x) != QChar::toLower(y)))
            return false;
    }
    return true;
}

} // namespace

QStringList SearchWordForms(const QString& word)
{
    const QString folded = FoldForSearch(word);
    if (SameForLike(folded, word))
        return {word};
    return {folded, word};
}
