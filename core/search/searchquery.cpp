#include "core/search/searchquery.h"

#include "core/search/searchfolding.h"

#include <QStringList>

#include <stdexcept>

namespace {

constexpr QChar BoundaryMarker = u'@';
// Written after every pattern as its ESCAPE character.
constexpr QChar LikeEscape = u'\\';

// The typed text stands for itself: "%", "_" and the escape character are
// each preceded by the escape character.
QString EscapedForLike(const QString& word)
{
    QString escaped;
    escaped.reserve(word.size());
    for (const QChar c : word) {
        if (c == u'%' || c == u'_' || c == LikeEscape)
            escaped.append(LikeEscape);
        escaped.append(c);
    }
    return escaped;
}

QString WordPattern(const QString& word, bool partialMatch)
{
    QString pattern = QStringLiteral("%@") + EscapedForLike(word) + QStringLiteral("@%");
    if (partialMatch)
        pattern.remove(BoundaryMarker);
    else
        pattern.replace(BoundaryMarker, u' ');
    return pattern;
}

// SQLite ends a statement at a NUL even inside a literal, which would turn the
// statement into a syntax error. U+FFFD never occurs in the search words (it
// is no letter), so the pattern still matches nothing, as with the NUL.
QString SqlStringLiteral(QString text)
{
    text.replace(u'\'', QStringLiteral("''"));
    text.replace(QChar(u'\0'), QChar(QChar::ReplacementCharacter));
    return u'\'' + text + u'\'';
}

QString SingleLike(const QString& word, bool partialMatch)
{
    return QStringLiteral("SearchText.Words like ") +
           SqlStringLiteral(WordPattern(word, partialMatch)) + QStringLiteral(" escape ") +
           SqlStringLiteral(LikeEscape);
}

// LIKE ignores the case of ASCII letters by itself.
bool SameForLike(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x != y && (x >= 0x80 || y >= 0x80 || QChar::toLower(x) != QChar::toLower(y)))
            return false;
    }
    return true;
}

// The folded word finds the folded words of a module of the current format;
// the word as typed still finds its own form in an older module, whose words
// kept their accents.
QString LikeCondition(const QString& word, bool partialMatch)
{
    const QString folded = FoldForSearch(word);
    if (SameForLike(folded, word))
        return SingleLike(word, partialMatch);
    return u'(' + SingleLike(folded, partialMatch) + QStringLiteral(" or ") +
           SingleLike(word, partialMatch) + u')';
}

QStringList Words(const SearchTermList& terms)
{
    QStringList words;
    for (quint32 i = 0; i < terms.count; ++i)
        words.append(terms.terms[i]);
    return words;
}

QString WordConditions(const QStringList& words, SearchMode mode, bool partialMatch)
{
    if (mode == SearchModePhrase)
        return LikeCondition(words.join(u' '), partialMatch);
    QStringList conditions;
    for (const QString& word : words)
        conditions.append(LikeCondition(word, partialMatch));
    if (mode == SearchModeAnyWords)
        return u'(' + conditions.join(QStringLiteral(" or ")) + u')';
    return conditions.join(QStringLiteral(" and "));
}

} // namespace

QString ComposeSearchQuery(const SearchTermList& terms, SearchMode mode, bool partialMatch,
                           VerseCodeBounds bounds)
{
    if (terms.count == 0)
        throw std::invalid_argument("a search query needs at least one word");
    // The bounds and the order name SearchText.Code, its rowid, so that SQLite
    // walks only the range and matches the words before it looks up the rows.
    // Plain concatenation: QString::arg would read a typed "%1" as a marker.
    return QStringLiteral("select BibleTable.* from BibleTable join SearchText on "
                          "SearchText.Code = BibleTable.Code where SearchText.Code >= ") +
           QString::number(bounds.lower) + QStringLiteral(" and SearchText.Code <= ") +
           QString::number(bounds.upper) + QStringLiteral(" and ") +
           WordConditions(Words(terms), mode, partialMatch) +
           QStringLiteral(" order by SearchText.Code");
}
