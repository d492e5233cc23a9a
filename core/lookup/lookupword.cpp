/*
 * Sorts a lookup word by its first character and takes apart the two marked kinds.
 * KindOfLookupWord does not look at the rest of the word, so StrongsNumberOf and
 * ParseCrossReference check its form themselves and answer malformed input with an empty or
 * non-verse result.
 */
#include "core/lookup/lookupword.h"

#include "core/scripture/leadinginteger.h"

namespace {

// The value C's atoi gives: no digits give 0. A value beyond 32 bits gives
// nothing, where atoi's result would be undefined.
std::optional<qint32> AtoiValue(QStringView text)
{
    const QStringView integer = LeadingInteger(text);
    if (integer.isEmpty())
        return 0;
    bool fits = false;
    const qint32 value = integer.toInt(&fits);
    return fits ? std::optional<qint32>(value) : std::nullopt;
}

std::optional<qint32> BookByAbbreviation(QStringView abbreviation)
{
    // Books count from 1, the table's rows from 0.
    for (qint32 book = 1; book <= BookCount; ++book) {
        if (CanonTable[book - 1].abbreviation == abbreviation)
            return book;
    }
    return std::nullopt;
}

} // namespace

LookupKind KindOfLookupWord(QStringView word)
{
    if (word.size() < 2)
        return LookupKind::TooShort;
    if (word.front() == u'<')
        return LookupKind::StrongsNumber;
    if (word.front() == u'{')
        return LookupKind::CrossReference;
    return LookupKind::DictionaryWord;
}

std::optional<QString> StrongsNumberOf(QStringView word)
{
    // A missing ">" gives -1, so this one test covers it too. For "<430>" the position is 4, and
    // three characters from position 1 are "430".
    const qsizetype close = word.indexOf(u'>');
    if (close < 2)
        return std::nullopt;
    return word.mid(1, close - 1).toString();
}

QString LexiconCode(qint32 book)
{
    return book <= LastOldTestamentBook ? QStringLiteral("Hebrew") : QStringLiteral("Greek");
}

CrossReferenceTarget ParseCrossReference(QStringView word)
{
    // In "{Gen-3-16}" the hyphens stand at 4 and 6, so the pieces are "Gen", "3" and "16}".
    const qsizetype firstHyphen = word.indexOf(u'-');
    if (firstHyphen < 0 || firstHyphen + 1 >= word.size())
        return {};
    const qsizetype secondHyphen = word.indexOf(u'-', firstHyphen + 1);
    if (secondHyphen < 0)
        return {};

    // A word that begins with a hyphen would give a length of -1, which mid takes as "to the end";
    // qMax makes the abbreviation empty instead.
    const std::optional<qint32> book = BookByAbbreviation(word.mid(1, qMax<qsizetype>(firstHyphen - 1, 0)));
    const std::optional<qint32> chapter =
        AtoiValue(word.mid(firstHyphen + 1, secondHyphen - firstHyphen - 1));
    const std::optional<qint32> verse = AtoiValue(word.mid(secondHyphen + 1));
    CrossReferenceTarget target{CrossReferenceTarget::Kind::OutsideCanon, {}};
    if (!book || !chapter || !verse)
        return target;
    // Filled in before the check, so a target outside the canon may carry a reference too; only
    // `kind` tells whether to use it.
    target.reference = {*book, *chapter, *verse};
    if (IsCanonVerse(target.reference))
        target.kind = CrossReferenceTarget::Kind::Verse;
    return target;
}
