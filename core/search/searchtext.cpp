/*
 * Turns typed text into a search request, a message for the user, or neither. Strong's numbers are
 * tried first, on the whole text and then field by field; text without any falls through to the
 * word reading, which can also be called directly. Both readings take mode, partial match and book
 * bounds from the choices through one helper.
 */
#include "core/search/searchtext.h"

namespace {

QStringList SearchFields(const QString& text)
{
    QStringList words;
    const QStringList fields = text.split(u' ');
    const qsizetype looked = std::min(fields.size(), MaxSearchFields);
    for (qsizetype i = 0; i < looked; ++i) {
        if (!fields.at(i).isEmpty())
            words.append(fields.at(i));
    }
    return words;
}

// The numbers when every word is one; otherwise those of the words that are.
QList<StrongsNumber> StrongsNumbersAmong(const QStringList& words)
{
    QList<StrongsNumber> numbers;
    for (const QString& word : words) {
        if (const std::optional<StrongsNumber> number = ParseStrongsNumber(word))
            numbers.append(*number);
    }
    return numbers;
}

SearchRequest EmptyRequest(const SearchChoices& choices)
{
    SearchRequest request;
    request.mode = choices.mode;
    request.partialMatch = choices.partialMatch;
    request.bounds = BookRangeBounds(choices.fromBookIndex, choices.toBookIndex);
    return request;
}

} // namespace

SearchTextReading ReadSearchText(const QString& text, const SearchChoices& choices)
{
    // Tried before splitting, because brackets may hold blanks: "<g 26>" would fall apart into
    // "<g" and "26>", neither of which is a number.
    if (const std::optional<StrongsNumber> whole = ParseStrongsNumber(text)) {
        SearchRequest request = EmptyRequest(choices);
        request.strongsNumbers = {*whole};
        return {request, {}};
    }
    const QStringList words = SearchFields(text);
    const QList<StrongsNumber> numbers = StrongsNumbersAmong(words);
    // Equal sizes mean that every word parsed as a number; "G26 love" gives one number for two
    // words and goes on to the message below.
    if (!words.isEmpty() && numbers.size() == words.size()) {
        SearchRequest request = EmptyRequest(choices);
        request.strongsNumbers = numbers;
        return {request, {}};
    }
    if (!numbers.isEmpty())
        return {std::nullopt,
                QStringLiteral("Search for words or for Strong's numbers, not for both at once.")};
    return ReadSearchWords(text, choices);
}

SearchTextReading ReadSearchWords(const QString& text, const SearchChoices& choices)
{
    const QStringList words = SearchFields(text);
    if (words.isEmpty())
        return {};
    SearchRequest request = EmptyRequest(choices);
    request.words = choices.mode == SearchMode::Phrase ? QStringList{words.join(u' ')} : words;
    return {request, {}};
}
