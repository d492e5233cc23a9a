#include "core/scripture/typedreference.h"

#include <QHash>
#include <QRegularExpression>


namespace {

// Names that people type but the canon table does not hold. "Jo", "Ju",
// "Ph" and the like are left out: each could be several books.
struct BookAlias {
    QStringView name;
    qint32 book;
};
constexpr BookAlias BookAliases[] = {
    {u"Ge", 1},     {u"Gn", 1},      {u"Ex", 2},      {u"Exo", 2},     {u"Le", 3},
    {u"Lv", 3},     {u"Nu", 4},      {u"Nm", 4},      {u"Nb", 4},      {u"Dt", 5},
    {u"De", 5},     {u"Deu", 5},     {u"Jos", 6},     {u"Jsh", 6},     {u"Jdg", 7},
    {u"Jg", 7},     {u"Jdgs", 7},    {u"Ru", 8},      {u"Rth", 8},     {u"1Sa", 9},
    {u"1Sm", 9},    {u"2Sa", 10},    {u"2Sm", 10},    {u"1Ki", 11},    {u"1Kin", 11},
    {u"1Kg", 11},   {u"2Ki", 12},    {u"2Kin", 12},   {u"2Kg", 12},    {u"1Ch", 13},
    {u"1Chron", 13}, {u"2Ch", 14},   {u"2Chron", 14}, {u"Ezr", 15},    {u"Ne", 16},
    {u"Est", 17},   {u"Es", 17},     {u"Jb", 18},     {u"Psalm", 19},  {u"Psa", 19},
    {u"Psm", 19},   {u"Pss", 19},    {u"Pr", 20},     {u"Prv", 20},    {u"Pro", 20},
    {u"Ec", 21},    {u"Ecc", 21},    {u"Eccles", 21}, {u"Qoh", 21},    {u"SS", 22},
    {u"Sng", 22},   {u"Song of Songs", 22}, {u"Canticles", 22}, {u"Cant", 22},
    {u"Is", 23},    {u"Je", 24},
    {u"Jr", 24},    {u"La", 25},     {u"Eze", 26},    {u"Ezk", 26},    {u"Da", 27},
    {u"Dn", 27},    {u"Ho", 28},     {u"Jl", 29},     {u"Am", 30},     {u"Ob", 31},
    {u"Oba", 31},   {u"Jon", 32},    {u"Jnh", 32},    {u"Mc", 33},     {u"Na", 34},
    {u"Hb", 35},    {u"Zep", 36},    {u"Zp", 36},     {u"Hg", 37},     {u"Zec", 38},
    {u"Zc", 38},    {u"Ml", 39},     {u"Mt", 40},     {u"Mat", 40},    {u"Mk", 41},
    {u"Mr", 41},    {u"Mrk", 41},    {u"Lk", 42},     {u"Lu", 42},     {u"Luk", 42},
    {u"Jn", 43},    {u"Joh", 43},    {u"Ac", 44},     {u"Act", 44},    {u"Ro", 45},
    {u"Rm", 45},    {u"1Co", 46},    {u"2Co", 47},    {u"Ga", 48},     {u"Ephes", 49},
    {u"Php", 50},   {u"Pp", 50},     {u"1Th", 52},    {u"1Thes", 52},  {u"2Th", 53},
    {u"2Thes", 53}, {u"1Ti", 54},    {u"1Tm", 54},    {u"2Ti", 55},    {u"2Tm", 55},
    {u"Tit", 56},   {u"Philem", 57}, {u"Phm", 57},    {u"Pm", 57},     {u"He", 58},
    {u"Jm", 59},    {u"Jam", 59},    {u"1Pe", 60},    {u"1Pt", 60},    {u"2Pe", 61},
    {u"2Pt", 61},   {u"1Jn", 62},    {u"1Jo", 62},    {u"1Joh", 62},   {u"2Jn", 63},
    {u"2Jo", 63},   {u"3Jn", 64},    {u"3Jo", 64},    {u"Jud", 65},    {u"Jd", 65},
    {u"Re", 66},    {u"Rv", 66},     {u"Revelation", 66},
};

// The longest chapter or verse number is three digits; a longer one is out
// of range, and refusing it early keeps the conversion from overflowing.
constexpr qsizetype MaximumNumberLength = 3;

// Case-folded with blanks and dots removed, so that "1 Sam.", "1sam" and
// "1Sam" compare equal.
QString NameKey(QStringView name)
{
    QString key;
    key.reserve(name.size());
    for (QChar character : name) {
        if (!character.isSpace() && character != u'.')
            key.append(character);
    }
    return key.toCaseFolded();
}

// Made once: folding every name on every call cost a parse some thousand
// allocations.
const QHash<QString, qint32>& BooksByKey()
{
    static const QHash<QString, qint32> books = [] {
        QHash<QString, qint32> table;
        for (qint32 book = 1; book <= BookCount; ++book) {
            const BookEntry& entry = CanonTable[book - 1];
            table.insert(NameKey(entry.abbreviation), book);
            table.insert(NameKey(entry.fullName), book);
            table.insert(NameKey(FullNameWithDigit(entry.fullName)), book);
        }
        for (const BookAlias& alias : BookAliases)
            table.insert(NameKey(alias.name), alias.book);
        return table;
    }();
    return books;
}

std::optional<qint32> BookByName(QStringView name)
{
    const auto found = BooksByKey().constFind(NameKey(FullNameWithDigit(name)));
    if (found == BooksByKey().constEnd())
        return std::nullopt;
    return found.value();
}

// 0, which no chapter or verse is, for more digits than any of them has.
qint32 SmallNumber(QStringView digits)
{
    return digits.size() > MaximumNumberLength ? 0 : digits.toInt();
}

QString Counted(qint32 count, QStringView noun)
{
    return QStringLiteral("%1 %2%3").arg(count).arg(noun).arg(count == 1 ? "" : "s");
}

QString ShownName(qint32 book)
{
    return FullNameWithDigit(CanonTable[book - 1].fullName);
}

// The book by its name and the numbers as typed, "John 3:16-18", for a
// problem that names what was read.
QString NamedPlace(qint32 book, QStringView numbers)
{
    return QStringLiteral("%1 %2").arg(ShownName(book), numbers);
}

TypedReference Problem(QString problem)
{
    return {std::nullopt, std::move(problem)};
}

TypedReference CheckedReference(Reference reference)
{
    const qint32 chapters = CanonTable[reference.book - 1].chapterCount;
    if (reference.chapter < 1 || reference.chapter > chapters)
        return Problem(QStringLiteral("%1 has %2").arg(ShownName(reference.book),
                                                       Counted(chapters, u"chapter")));
    const qint32 verses = ChapterVerseCount(reference.book, reference.chapter);
    if (reference.verse < 1 || reference.verse > verses)
        return Problem(QStringLiteral("%1 %2 has %3")
                           .arg(ShownName(reference.book))
                           .arg(reference.chapter)
                           .arg(Counted(verses, u"verse")));
    return {reference, {}};
}

// A chapter and perhaps a verse as typed at the start of a text: "3",
// "3:16", "3.16", "3,16" or "3 16", and how many characters they took.
struct TypedPlace {
    qint32 first = 0;
    std::optional<qint32> second;
    qsizetype length = 0;
};

std::optional<TypedPlace> ReadPlace(QStringView text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^([0-9]+)(?:(?:\\s*[:.,]\\s*|\\s+)([0-9]+))?"));
    const QRegularExpressionMatch match = pattern.match(text.toString());
    if (!match.hasMatch())
        return std::nullopt;
    TypedPlace place{SmallNumber(match.capturedView(1)), std::nullopt, match.capturedLength()};
    if (match.hasCaptured(2))
        place.second = SmallNumber(match.capturedView(2));
    return place;
}

// "Jude 3" is a verse: the book has no other chapter; "John 3" is a chapter.
Reference PlaceIn(qint32 book, const TypedPlace& place)
{
    if (place.second)
        return {book, place.first, *place.second};
    if (CanonTable[book - 1].chapterCount == 1)
        return {book, 1, place.first};
    return {book, place.first, 1};
}

// The end of "3:16-18" is a verse of chapter 3, of "3-4" a chapter, and of
// "3:16-4:2" a chapter and verse.
Reference RangeEndIn(const Reference& start, bool startHasVerse, const TypedPlace& end)
{
    if (end.second || !startHasVerse)
        return PlaceIn(start.book, end);
    return {start.book, start.chapter, end.first};
}

// What follows the mark of a range ("3:16-18", with a hyphen or a dash), or
// nothing when the text does not begin with one.
std::optional<QStringView> AfterRangeMark(QStringView text)
{
    static constexpr QStringView RangeMarks = u"-\u2013\u2014";
    if (text.isEmpty() || !RangeMarks.contains(text.front()))
        return std::nullopt;
    return text.sliced(1).trimmed();
}

// The end of a range, read from the text after its mark: how much of the
// text it took, or why it is no end of the range that begins at `start`.
struct RangeEnd {
    qsizetype length = 0;
    QString problem;
};

RangeEnd ReadRangeEnd(const Reference& start, const TypedPlace& startPlace,
                      const QString& startText, QStringView text)
{
    const std::optional<TypedPlace> place = ReadPlace(text);
    if (!place)
        return {0, QStringLiteral("Type where the range from %1 ends, such as %1-%2")
                       .arg(startText)
                       .arg(startPlace.second ? start.verse + 1 : start.chapter + 1)};
    const Reference end = RangeEndIn(start, startPlace.second.has_value(), *place);
    if (TypedReference checked = CheckedReference(end); !checked.reference)
        return {0, checked.problem};
    if (EncodeVerseCode(end) < EncodeVerseCode(start))
        return {0, QStringLiteral("The range %1-%2 ends before it begins")
                       .arg(startText, text.first(place->length))};
    return {place->length, {}};
}

// What follows the book: nothing, a chapter and perhaps a verse, and perhaps
// the end of a range, whose first verse is the reference.
TypedReference ReadNumbers(qint32 book, QStringView numbers)
{
    if (numbers.isEmpty()) {
        if (CanonTable[book - 1].chapterCount == 1)
            return {Reference{book, 1, 1}, {}};
        return Problem(QStringLiteral("Which chapter of %1? Type its number after the name")
                           .arg(ShownName(book)));
    }
    const std::optional<TypedPlace> place = ReadPlace(numbers);
    if (!place)
        return Problem(QStringLiteral("\"%1\" is not a chapter and verse, such as 3:16")
                           .arg(numbers));
    const Reference start = PlaceIn(book, *place);
    if (TypedReference checked = CheckedReference(start); !checked.reference)
        return checked;
    QStringView rest = numbers.sliced(place->length).trimmed();
    if (const std::optional<QStringView> afterMark = AfterRangeMark(rest)) {
        const QString startText = NamedPlace(book, numbers.first(place->length));
        const RangeEnd end = ReadRangeEnd(start, *place, startText, *afterMark);
        if (!end.problem.isEmpty())
            return Problem(end.problem);
        rest = afterMark->sliced(end.length).trimmed();
    }
    // The numbers are trimmed, so what was read is all before the rest.
    const QStringView read = numbers.first(numbers.size() - rest.size()).trimmed();
    if (!rest.isEmpty())
        return Problem(
            QStringLiteral("\"%1\" after %2 is not part of a reference; type only the "
                           "book, the chapter and the verse")
                .arg(rest, NamedPlace(book, read)));
    return {start, {}};
}

// Where the book's name ends: at the end of the letters, blanks and dots
// that begin with its first letter (a number before it, as in "1 Cor", is
// part of it), so that "rev22", "1 Cor 13", "Jn. 3" and "Gen 1:1a" split
// where a person sees the split.
qsizetype BookNameEnd(QStringView text)
{
    qsizetype end = 0;
    while (end < text.size() && !text[end].isLetter())
        ++end;
    if (end == text.size())
        return 0;
    while (end < text.size()
           && (text[end].isLetter() || text[end].isSpace() || text[end] == u'.'))
        ++end;
    while (text[end - 1].isSpace())
        --end;
    return end;
}

} // namespace

TypedReference ReadTypedReference(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return Problem(QStringLiteral("Type a reference, such as John 3:16"));
    const qsizetype nameEnd = BookNameEnd(text);
    if (nameEnd == 0)
        return Problem(QStringLiteral("Type the book before the chapter, such as John 3:16"));
    const QStringView name = text.first(nameEnd);
    const std::optional<qint32> book = BookByName(name);
    if (!book)
        return Problem(QStringLiteral("No book is called \"%1\"").arg(name));
    return ReadNumbers(*book, text.mid(nameEnd).trimmed());
}

QStringList BookNamesToComplete()
{
    QStringList names;
    names.reserve(BookCount);
    for (const BookEntry& entry : CanonTable)
        names.append(FullNameWithDigit(entry.fullName));
    return names;
}
