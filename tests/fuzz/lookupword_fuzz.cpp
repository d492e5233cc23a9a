/*
 * Feeds each of the three text readings of the input to the lookup parsers and compares their
 * answers with rules worked out again here by plain string searches. A word is checked by its
 * kind, as a Strong's number and as a cross reference, whatever its kind turns out to be.
 */
#include "core/lookup/lookupword.h"

#include "fuzz/fuzzcheck.h"

namespace {

void CheckStrongsNumber(const QString& word)
{
    const std::optional<QString> number = StrongsNumberOf(word);
    const qsizetype close = word.indexOf(u'>');
    // The first ">" counts: "<26>" has it at 3 and gives the two characters from 1, "26", while
    // "<>" has it at 1 and gives no number.
    FuzzCheck(number.has_value() == (close >= 2), "a number exists exactly when \">\" stands at 2 or later");
    if (number)
        FuzzCheck(*number == word.mid(1, close - 1), "the number is what stands between the first character and \">\"");
}

void CheckCrossReference(const QString& word)
{
    const CrossReferenceTarget target = ParseCrossReference(word);
    const qsizetype firstHyphen = word.indexOf(u'-');
    // Without a second hyphen indexOf returns -1, which is not greater than firstHyphen.
    const bool twoHyphens = firstHyphen >= 0 && word.indexOf(u'-', firstHyphen + 1) > firstHyphen;
    FuzzCheck((target.kind == CrossReferenceTarget::Kind::Malformed) == !twoHyphens,
              "a cross reference is malformed exactly when it lacks two hyphens");
    if (target.kind != CrossReferenceTarget::Kind::Verse)
        return;
    FuzzCheck(IsCanonVerse(target.reference), "a verse target lies in the canon");
    const qint32 index = AbsoluteVerseIndex(target.reference);
    FuzzCheck(index >= 1 && index <= TotalVerseCount, "a verse target has a row in every Bible");
    // Books count from 1 and the table from 0.
    FuzzCheck(CanonTable[target.reference.book - 1].abbreviation == word.mid(1, firstHyphen - 1),
              "the book is the one whose abbreviation stands before the first hyphen");
}

void CheckLookupWord(const QString& word)
{
    const LookupKind kind = KindOfLookupWord(word);
    FuzzCheck((kind == LookupKind::TooShort) == (word.size() < 2), "only words under two characters are too short");
    CheckStrongsNumber(word);
    CheckCrossReference(word);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const QString& word : TextReadings(data, size))
        CheckLookupWord(word);
    return 0;
}
