#include "core/search/strongsnumber.h"

#include "core/scripture/canon.h"

#include <QRegularExpression>

#include <algorithm>

std::optional<StrongsNumber> ParseStrongsNumber(QStringView text)
{
    // Brackets around a number with or without its letter, or the letter
    // alone before it: a bare "430" stays a word.
    static const QRegularExpression form(QStringLiteral(
        "^\\s*(?:<\\s*([HhGg])?\\s*(\\d{1,5})\\s*>|([HhGg])(\\d{1,5}))\\s*$"));
    const QRegularExpressionMatch match = form.match(text.toString());
    if (!match.hasMatch())
        return std::nullopt;
    const bool bracketed = match.hasCaptured(2);
    const QStringView letter = match.capturedView(bracketed ? 1 : 3);
    StrongsNumber strongs;
    strongs.number = match.capturedView(bracketed ? 2 : 4).toUInt();
    if (!letter.isEmpty())
        strongs.lexicon = letter.compare(u"h", Qt::CaseInsensitive) == 0
                              ? StrongsNumber::Lexicon::Hebrew
                              : StrongsNumber::Lexicon::Greek;
    return strongs;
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
