#include "core/scripture/referenceparser.h"

#include <QString>

#include <algorithm>
#include <array>

namespace {

// Names that people type but the canon table does not hold.
struct BookAlias {
    QStringView name;
    qint32 book;
};
constexpr std::array<BookAlias, 2> BookAliases = {{
    {u"Psalm", 19},
    {u"Revelation", 66},
}};

// The longest chapter or verse number is three digits; more are not a number
// of the canon, and refusing them early keeps the conversion from overflowing.
constexpr qsizetype MaximumNumberLength = 3;

// Case-folded with every blank removed, so that "1 Sam", "1sam" and "1Sam"
// compare equal.
QString NameKey(QStringView name)
{
    QString key;
    key.reserve(name.size());
    for (QChar character : name) {
        if (!character.isSpace())
            key.append(character);
    }
    return key.toCaseFolded();
}

// The keys each book answers to (abbreviation, full name, full name with
// digits), entry b - 1 for book b. Made once: folding the whole canon's names
// on every call made a parse cost some thousand allocations.
using BookNameKeys = std::array<QString, 3>;

const std::array<BookNameKeys, BookCount>& CanonNameKeys()
{
    static const std::array<BookNameKeys, BookCount> keys = [] {
        std::array<BookNameKeys, BookCount> table;
        for (qint32 book = 1; book <= BookCount; ++book) {
            const BookEntry& entry = CanonTable[book - 1];
            table[book - 1] = {NameKey(entry.abbreviation), NameKey(entry.fullName),
                               NameKey(FullNameWithDigit(entry.fullName))};
        }
        return table;
    }();
    return keys;
}

std::optional<qint32> BookByName(QStringView name)
{
    const QString key = NameKey(name);
    if (key.isEmpty())
        return std::nullopt;
    for (qint32 book = 1; book <= BookCount; ++book) {
        const BookNameKeys& keys = CanonNameKeys()[book - 1];
        if (std::find(keys.begin(), keys.end(), key) != keys.end())
            return book;
    }
    for (const BookAlias& alias : BookAliases) {
        if (key == NameKey(alias.name))
            return alias.book;
    }
    return std::nullopt;
}

// The run of digits that ends at `end` (exclusive): its start, or `end` when
// there is none.
qsizetype StartOfDigitsBefore(QStringView text, qsizetype end)
{
    qsizetype start = end;
    while (start > 0 && text[start - 1] >= u'0' && text[start - 1] <= u'9')
        --start;
    return start;
}

std::optional<qint32> SmallNumber(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > MaximumNumberLength)
        return std::nullopt;
    return digits.toInt();
}

} // namespace

std::optional<Reference> ParseReference(QStringView text)
{
    text = text.trimmed();
    qsizetype end = text.size();
    qsizetype start = StartOfDigitsBefore(text, end);
    std::optional<qint32> verse = 1;
    if (start > 0 && text[start - 1] == u':') {
        verse = SmallNumber(text.mid(start, end - start));
        end = start - 1;
        start = StartOfDigitsBefore(text, end);
    }
    const std::optional<qint32> chapter = SmallNumber(text.mid(start, end - start));
    const std::optional<qint32> book = BookByName(text.first(start));
    if (!book || !chapter || !verse)
        return std::nullopt;
    const Reference reference{*book, *chapter, *verse};
    if (!IsCanonVerse(reference))
        return std::nullopt;
    return reference;
}
