/*
 * Sorts whole code points into word characters and blanks in a single pass; a blank is added only
 * when the result does not already end in one.
 */
#include "data/searchwords.h"

namespace {

bool IsWordCharacter(char32_t character)
{
    return character == U'\'' || character == U'-' || QChar::isLetterOrNumber(character)
           || QChar::isMark(character);
}

} // namespace

QString SearchWords(QStringView visibleText)
{
    QString words;
    words.reserve(visibleText.size() + 2);
    // This first blank also swallows leading punctuation, since endsWith already holds: "(The
    // LORD’s)" gives " The LORD's ".
    words += u' ';
    const qsizetype length = visibleText.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar unit = visibleText[i];
        if (unit == u'\u2019' || unit == u'\u2018') {
            words += u'\'';
            continue;
        }
        // A surrogate without its partner is judged alone and becomes a blank.
        const bool pair = unit.isHighSurrogate() && i + 1 < length
                          && visibleText[i + 1].isLowSurrogate();
        const char32_t character =
            pair ? QChar::surrogateToUcs4(unit, visibleText[i + 1]) : char32_t(unit.unicode());
        if (IsWordCharacter(character)) {
            words += unit;
            if (pair)
                words += visibleText[i + 1];
        } else if (!words.endsWith(u' ')) {
            words += u' ';
        }
        if (pair)
            ++i;
    }
    if (!words.endsWith(u' '))
        words += u' ';
    return words;
}
