#include "core/search/wordindexquery.h"

#include "core/search/wordforms.h"
#include "core/search/wordindex.h"
#include "core/search/wordpattern.h"

namespace {

// Longer than any word of any verse, and far shorter than the longest
// pattern SQLite's LIKE accepts, whose error the words of every verse give.
constexpr qsizetype LongestIndexedLiteral = 1000;

// What the pattern "%literal%" of WordLikePattern looks for, its escapes
// resolved: so the index looks for exactly what LIKE does, whatever the
// pattern makes of the typed word.
QString PatternLiteral(const QString& pattern)
{
    QString literal;
    bool escaped = false;
    for (const QChar c : QStringView(pattern).sliced(1, pattern.size() - 2)) {
        escaped = !escaped && c == LikeEscape;
        if (!escaped)
            literal += c;
    }
    return literal;
}

// Text that LIKE compares as these very characters: no half of a surrogate
// pair, which UTF-8 cannot hold, and none of U+FFFD to U+FFFF, which LIKE
// reads as one and the same (a NUL has become U+FFFD in the pattern).
bool ComparedAsItStands(const QString& literal)
{
    for (const QChar c : literal) {
        if (c.unicode() >= 0xfffd)
            return false;
    }
    return QString::fromUtf8(literal.toUtf8()) == literal;
}

// The blanks of the literal stand between words, so each of its words must
// stand in a word of the verse with the blanks beside it, one after another.
// Two blanks in a row, which no verse's words hold, break that.
std::optional<WordFormNeedles> LiteralNeedles(const QString& literal)
{
    if (literal.size() > LongestIndexedLiteral || !ComparedAsItStands(literal))
        return std::nullopt;
    const QStringList pieces = literal.split(u' ');
    WordFormNeedles form;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (pieces[i].isEmpty())
            continue;
        QByteArray needle = IndexForm(pieces[i]);
        if (i > 0)
            needle.prepend(' ');
        if (i + 1 < pieces.size())
            needle.append(' ');
        form.needles.push_back(needle);
    }
    if (form.needles.empty())
        return std::nullopt;
    QStringView words(literal);
    if (words.startsWith(u' '))
        words = words.sliced(1);
    if (words.endsWith(u' '))
        words.chop(1);
    form.exact = !words.contains(QStringLiteral("  ")) && !words.startsWith(u' ')
                 && !words.endsWith(u' ');
    return form;
}

} // namespace

std::optional<WordIndexQuery> PlanWordIndexQuery(const SearchRequest& request)
{
    if (!request.strongsNumbers.isEmpty() || request.words.isEmpty())
        return std::nullopt;
    WordIndexQuery query;
    query.everyWord = request.mode != SearchMode::AnyWords;
    for (const QString& word : request.words) {
        QList<WordFormNeedles> forms;
        for (const QString& form : SearchWordForms(word)) {
            const std::optional<WordFormNeedles> needles =
                LiteralNeedles(PatternLiteral(WordLikePattern(form, request.partialMatch)));
            if (!needles)
                return std::nullopt;
            query.exact = query.exact && needles->exact;
            forms.append(*needles);
        }
        query.words.append(forms);
    }
    return query;
}
