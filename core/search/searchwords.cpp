/*
 * Rewrites verse text in one pass as words between single blanks, adding a blank only where the
 * result does not already end in one: "Lord, God" becomes " Lord God ".
 */
#include "core/search/searchwords.h"

namespace {

constexpr char16_t LeftSingleQuotationMark = 0x2018;
constexpr char16_t RightSingleQuotationMark = 0x2019;

bool IsWordCharacter(char32_t character)
{
    return QChar::isLetter(character) || QChar::isDigit(character) || QChar::isMark(character)
           || character == u'\'' || character == u'-';
}

} // namespace

QString NormalizeSearchWords(QStringView visibleText)
{
    QString words;
    // Each code unit adds at most one to the result, so the length plus the two outer blanks is
    // enough.
    words.reserve(visibleText.size() + 2);
    words += u' ';
    // Code point by code point, so that a letter outside the basic plane (a
    // surrogate pair) is judged as the letter it is.
    for (qsizetype i = 0; i < visibleText.size(); ++i) {
        const QChar unit = visibleText[i];
        const bool pair = unit.isHighSurrogate() && i + 1 < visibleText.size()
                          && visibleText[i + 1].isLowSurrogate();
        // Half a pair standing alone is judged by itself, is no letter, and so separates words.
        const char32_t character =
            pair ? QChar::surrogateToUcs4(unit, visibleText[i + 1]) : unit.unicode();
        if (character == LeftSingleQuotationMark || character == RightSingleQuotationMark) {
            words += u'\'';
        } else if (IsWordCharacter(character)) {
            words += pair ? visibleText.mid(i, 2) : QStringView(&unit, 1);
        } else if (!words.endsWith(u' ')) {
            words += u' ';
        }
        i += pair ? 1 : 0;
    }
    // Text without any word keeps just the opening blank.
    if (!words.endsWith(u' '))
        words += u' ';
    return words;
}
