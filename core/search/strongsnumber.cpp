#include "core/search/strongsnumber.h"

#include "core/scripture/canon.h"

#include <algorithm>

// Read by hand rather than by a regular expression: every search asks, and
// compiling the expression took about 0.1 ms, as long as finding the verses
// of a Strong's number.
namespace {

// Blanks as people type them: ASCII space, tab and line breaks.
bool IsBlank(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

QStringView WithoutBlanksAround(QStringView text)
{
    while (!text.isEmpty() && IsBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
    return text;
}

std::optional<StrongsNumber::Lexicon> LexiconOfLetter(QChar letter)
{
    switch (letter.unicode()) {
    case u'H':
    case u'h':
        return StrongsNumber::Lexicon::Hebrew;
    case u'G':
    case u'g':
        return StrongsNumber::Lexicon::Greek;
    default:
        return std::nullopt;
    }
}

// One to five ASCII digits and nothing else.
std::optional<quint32> NumberOf(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > 5)
        return std::nullopt;
    quint32 number = 0;
    for (const QChar digit : digits) {
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        number = number * 10 + (digit.unicode() - u'0');
    }
    return number;
}

// A letter before the number ("H430"); inside brackets blanks may stand
// between them ("<g 26>") and the letter may be missing ("<430>").
std::optional<StrongsNumber> Read(QStringView text, bool bracketed)
{
    StrongsNumber strongs;
    const std::optional<StrongsNumber::Lexicon> lexicon =
        text.isEmpty() ? std::nullopt : LexiconOfLetter(text.front());
    if (lexicon) {
        strongs.lexicon = *lexicon;
        text = text.sliced(1);
        if (bracketed)
            text = WithoutBlanksAround(text);
    } else if (!bracketed) {
        return std::nullopt; // a bare "430" stays a word
    }
    const std::optional<quint32> number = NumberOf(text);
    if (!number)
        return std::nullopt;
    strongs.number = *number;
    return strongs;
}

} // namespace

std::optional<StrongsNumber> ParseStrongsNumber(QStringView text)
{
    text = WithoutBlanksAround(text);
    if (text.size() >= 2 && text.front() == u'<' && text.back() == u'>')
        return Read(WithoutBlanksAround(text.sliced(1, text.size() - 2)), true);
    return Read(text, false);
}

QString ShownStrongsNumber(const StrongsNumber& strongs)
{
    return u'<' + QString::number(strongs.number) + u'>';
}

VerseCodeBounds StrongsBounds(const StrongsNumber& strongs, VerseCodeBounds bounds)
{
    const quint32 firstNewTestamentCode = EncodeVerseCode({LastOldTestamentBook + 1, 1, 1});
    switch (strongs.lexicon) {
    case StrongsNumber::Lexicon::Hebrew:
        bounds.upper = std::min(bounds.upper, firstNewTestamentCode - 1);
        break;
    case StrongsNumber::Lexicon::Greek:
        bounds.lower = std::max(bounds.lower, firstNewTestamentCode);
        break;
    case StrongsNumber::Lexicon::OfTheBook:
        break;
    }
    return bounds;
}
