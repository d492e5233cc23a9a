/*
 * Moves one index past blanks, sign and digits, and returns a view into the caller's characters,
 * which must outlive it.
 */
#include "core/scripture/leadinginteger.h"

QStringView LeadingInteger(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    qsizetype end = start;
    if (end < text.size() && (text[end] == u'-' || text[end] == u'+'))
        ++end;
    // Lets a lone sign count as no number.
    const qsizetype firstDigit = end;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
        ++end;
    return end == firstDigit ? QStringView() : text.sliced(start, end - start);
}
