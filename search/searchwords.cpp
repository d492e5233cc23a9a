/*
 * Reduces text to words separated by single spaces, with a space at both ends, so that a whole
 * word can be found as " word ".
 */
#include "search/searchwords.h"

namespace {

constexpr char16_t LeftSingleQuotationMark = 0x2018;
constexpr char16_t RightSingleQuotationMark = 0x2019;

bool IsWordCharacter(QChar character)
{
    return character.isLetter() || character.isDigit() || character.isMark() || character == u'\''
           || character == u'-';
}

} // namespace

// Curly apostrophes become straight ones and each run of other characters becomes one space:
// "God’s  word," gives " God's word ". Empty text gives one space.
QString NormalizeSearchWords(QStringView visibleText)
{
    QString words;
    words.reserve(visibleText.size() + 2);
    words += u' ';
    for (QChar character : visibleText) {
        if (character == LeftSingleQuotationMark || character == RightSingleQuotationMark)
            character = u'\'';
        if (IsWordCharacter(character))
            words += character;
        else if (!words.endsWith(u' '))
            words += u' ';
    }
    if (!words.endsWith(u' '))
        words += u' ';
    return words;
}
