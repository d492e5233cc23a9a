#include "core/search/wordpattern.h"

namespace {

// LIKE ends a pattern at a NUL, which would make "a\0b" find every "a";
// U+FFFD never occurs in the search words (it is no letter), so the pattern
// still matches nothing.
QString EscapedForLike(const QString& word)
{
    QString escaped;
    escaped.reserve(word.size());
    for (const QChar c : word) {
        if (c == u'%' || c == u'_' || c == LikeEscape)
            escaped.append(LikeEscape);
        escaped.append(c == u'\0' ? QChar(QChar::ReplacementCharacter) : c);
    }
    return escaped;
}

} // namespace

// Every "@", typed ones included, goes: partial match removes it, a whole
// word turns it into the blank that must stand on either side.
QString WordLikePattern(const QString& word, bool partialMatch)
{
    QString pattern = QStringLiteral("%@") + EscapedForLike(word) + QStringLiteral("@%");
    if (partialMatch)
        pattern.remove(u'@');
    else
        pattern.replace(u'@', u' ');
    return pattern;
}
