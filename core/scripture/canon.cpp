/*
 * Holds the two canon tables and the arithmetic over them: packing a reference into one number and
 * back, counting verses, finding a verse's place in the whole canon, and writing labels. Books,
 * chapters and verses count from 1 while the arrays count from 0, so lookups subtract 1 after a
 * range check on the book. IsCanonVerse builds on ChapterVerseCount, and ReferenceLabel on
 * AppendReferenceLabel. Nothing here changes the tables, and apart from the string a label is
 * appended to, the functions keep no state between calls.
 */
#include "core/scripture/canon.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <charconv>

// Figures taken from the KJV versification that libsword ships; the importer's
// tests compare both tables with libsword's, book by book and chapter by chapter.

const std::array<BookEntry, BookCount> CanonTable = {{
    {u"Genesis", u"Gen", 50, 1533, 1533},
    {u"Exodus", u"Exod", 40, 1213, 2746},
    {u"Leviticus", u"Lev", 27, 859, 3605},
    {u"Numbers", u"Num", 36, 1288, 4893},
    {u"Deuteronomy", u"Deut", 34, 959, 5852},
    {u"Joshua", u"Josh", 24, 658, 6510},
    {u"Judges", u"Judg", 21, 618, 7128},
    {u"Ruth", u"Ruth", 4, 85, 7213},
    {u"I Samuel", u"1Sam", 31, 810, 8023},
    {u"II Samuel", u"2Sam", 24, 695, 8718},
    {u"I Kings", u"1Kgs", 22, 816, 9534},
    {u"II Kings", u"2Kgs", 25, 719, 10253},
    {u"I Chronicles", u"1Chr", 29, 942, 11195},
    {u"II Chronicles", u"2Chr", 36, 822, 12017},
    {u"Ezra", u"Ezra", 10, 280, 12297},
    {u"Nehemiah", u"Neh", 13, 406, 12703},
    {u"Esther", u"Esth", 10, 167, 12870},
    {u"Job", u"Job", 42, 1070, 13940},
    {u"Psalms", u"Ps", 150, 2461, 16401},
    {u"Proverbs", u"Prov", 31, 915, 17316},
    {u"Ecclesiastes", u"Eccl", 12, 222, 17538},
    {u"Song of Solomon", u"Song", 8, 117, 17655},
    {u"Isaiah", u"Isa", 66, 1292, 18947},
    {u"Jeremiah", u"Jer", 52, 1364, 20311},
    {u"Lamentations", u"Lam", 5, 154, 20465},
    {u"Ezekiel", u"Ezek", 48, 1273, 21738},
    {u"Daniel", u"Dan", 12, 357, 22095},
    {u"Hosea", u"Hos", 14, 197, 22292},
    {u"Joel", u"Joel", 3, 73, 22365},
    {u"Amos", u"Amos", 9, 146, 22511},
    {u"Obadiah", u"Obad", 1, 21, 22532},
    {u"Jonah", u"Jonah", 4, 48, 22580},
    {u"Micah", u"Mic", 7, 105, 22685},
    {u"Nahum", u"Nah", 3, 47, 22732},
    {u"Habakkuk", u"Hab", 3, 56, 22788},
    {u"Zephaniah", u"Zeph", 3, 53, 22841},
    {u"Haggai", u"Hag", 2, 38, 22879},
    {u"Zechariah", u"Zech", 14, 211, 23090},
    {u"Malachi", u"Mal", 4, 55, 23145},
    {u"Matthew", u"Matt", 28, 1071, 24216},
    {u"Mark", u"Mark", 16, 678, 24894},
    {u"Luke", u"Luke", 24, 1151, 26045},
    {u"John", u"John", 21, 879, 26924},
    {u"Acts", u"Acts", 28, 1007, 27931},
    {u"Romans", u"Rom", 16, 433, 28364},
    {u"I Corinthians", u"1Cor", 16, 437, 28801},
    {u"II Corinthians", u"2Cor", 13, 257, 29058},
    {u"Galatians", u"Gal", 6, 149, 29207},
    {u"Ephesians", u"Eph", 6, 155, 29362},
    {u"Philippians", u"Phil", 4, 104, 29466},
    {u"Colossians", u"Col", 4, 95, 29561},
    {u"I Thessalonians", u"1Thess", 5, 89, 29650},
    {u"II Thessalonians", u"2Thess", 3, 47, 29697},
    {u"I Timothy", u"1Tim", 6, 113, 29810},
    {u"II Timothy", u"2Tim", 4, 83, 29893},
    {u"Titus", u"Titus", 3, 46, 29939},
    {u"Philemon", u"Phlm", 1, 25, 29964},
    {u"Hebrews", u"Heb", 13, 303, 30267},
    {u"James", u"Jas", 5, 108, 30375},
    {u"I Peter", u"1Pet", 5, 105, 30480},
    {u"II Peter", u"2Pet", 3, 61, 30541},
    {u"I John", u"1John", 5, 105, 30646},
    {u"II John", u"2John", 1, 13, 30659},
    {u"III John", u"3John", 1, 14, 30673},
    {u"Jude", u"Jude", 1, 25, 30698},
    {u"Revelation of John", u"Rev", 22, 404, 31102},
}};

// Each row lists only its book's own chapters; the language fills the remaining positions with 0,
// and ChapterVerseCount relies on those zeros to report a chapter the book lacks. A changed figure
// must be matched in CanonTable, whose verseCount is the sum of the row and whose versesThrough
// carries that sum into every later book. Ruth, for example, has 22 + 23 + 18 + 22 = 85 verses,
// which takes the running total from 7128 to 7213.
const qint32 VerseCountTable[BookCount][VerseCountRowLength] = {
    /* Gen */ {31, 25, 24, 26, 32, 22, 24, 22, 29, 32, 32, 20, 18, 24, 21, 16, 27, 33, 38, 18, 34, 24, 20, 67, 34, 35, 46, 22, 35, 43, 55, 32, 20, 31, 29, 43, 36, 30, 23, 23, 57, 38, 34, 34, 28, 34, 31, 22, 33, 26},
    /* Exod */ {22, 25, 22, 31, 23, 30, 25, 32, 35, 29, 10, 51, 22, 31, 27, 36, 16, 27, 25, 26, 36, 31, 33, 18, 40, 37, 21, 43, 46, 38, 18, 35, 23, 35, 35, 38, 29, 31, 43, 38},
    /* Lev */ {17, 16, 17, 35, 19, 30, 38, 36, 24, 20, 47, 8, 59, 57, 33, 34, 16, 30, 37, 27, 24, 33, 44, 23, 55, 46, 34},
    /* Num */ {54, 34, 51, 49, 31, 27, 89, 26, 23, 36, 35, 16, 33, 45, 41, 50, 13, 32, 22, 29, 35, 41, 30, 25, 18, 65, 23, 31, 40, 16, 54, 42, 56, 29, 34, 13},
    /* Deut */ {46, 37, 29, 49, 33, 25, 26, 20, 29, 22, 32, 32, 18, 29, 23, 22, 20, 22, 21, 20, 23, 30, 25, 22, 19, 19, 26, 68, 29, 20, 30, 52, 29, 12},
    /* Josh */ {18, 24, 17, 24, 15, 27, 26, 35, 27, 43, 23, 24, 33, 15, 63, 10, 18, 28, 51, 9, 45, 34, 16, 33},
    /* Judg */ {36, 23, 31, 24, 31, 40, 25, 35, 57, 18, 40, 15, 25, 20, 20, 31, 13, 31, 30, 48, 25},
    /* Ruth */ {22, 23, 18, 22},
    /* 1Sam */ {28, 36, 21, 22, 12, 21, 17, 22, 27, 27, 15, 25, 23, 52, 35, 23, 58, 30, 24, 42, 15, 23, 29, 22, 44, 25, 12, 25, 11, 31, 13},
    /* 2Sam */ {27, 32, 39, 12, 25, 23, 29, 18, 13, 19, 27, 31, 39, 33, 37, 23, 29, 33, 43, 26, 22, 51, 39, 25},
    /* 1Kgs */ {53, 46, 28, 34, 18, 38, 51, 66, 28, 29, 43, 33, 34, 31, 34, 34, 24, 46, 21, 43, 29, 53},
    /* 2Kgs */ {18, 25, 27, 44, 27, 33, 20, 29, 37, 36, 21, 21, 25, 29, 38, 20, 41, 37, 37, 21, 26, 20, 37, 20, 30},
    /* 1Chr */ {54, 55, 24, 43, 26, 81, 40, 40, 44, 14, 47, 40, 14, 17, 29, 43, 27, 17, 19, 8, 30, 19, 32, 31, 31, 32, 34, 21, 30},
    /* 2Chr */ {17, 18, 17, 22, 14, 42, 22, 18, 31, 19, 23, 16, 22, 15, 19, 14, 19, 34, 11, 37, 20, 12, 21, 27, 28, 23, 9, 27, 36, 27, 21, 33, 25, 33, 27, 23},
    /* Ezra */ {11, 70, 13, 24, 17, 22, 28, 36, 15, 44},
    /* Neh */ {11, 20, 32, 23, 19, 19, 73, 18, 38, 39, 36, 47, 31},
    /* Esth */ {22, 23, 15, 17, 14, 14, 10, 17, 32, 3},
    /* Job */ {22, 13, 26, 21, 27, 30, 21, 22, 35, 22, 20, 25, 28, 22, 35, 22, 16, 21, 29, 29, 34, 30, 17, 25, 6, 14, 23, 28, 25, 31, 40, 22, 33, 37, 16, 33, 24, 41, 30, 24, 34, 17},
    /* Ps */ {6, 12, 8, 8, 12, 10, 17, 9, 20, 18, 7, 8, 6, 7, 5, 11, 15, 50, 14, 9, 13, 31, 6, 10, 22, 12, 14, 9, 11, 12, 24, 11, 22, 22, 28, 12, 40, 22, 13, 17, 13, 11, 5, 26, 17, 11, 9, 14, 20, 23, 19, 9, 6, 7, 23, 13, 11, 11, 17, 12, 8, 12, 11, 10, 13, 20, 7, 35, 36, 5, 24, 20, 28, 23, 10, 12, 20, 72, 13, 19, 16, 8, 18, 12, 13, 17, 7, 18, 52, 17, 16, 15, 5, 23, 11, 13, 12, 9, 9, 5, 8, 28, 22, 35, 45, 48, 43, 13, 31, 7, 10, 10, 9, 8, 18, 19, 2, 29, 176, 7, 8, 9, 4, 8, 5, 6, 5, 6, 8, 8, 3, 18, 3, 3, 21, 26, 9, 8, 24, 13, 10, 7, 12, 15, 21, 10, 20, 14, 9, 6},
    /* Prov */ {33, 22, 35, 27, 23, 35, 27, 36, 18, 32, 31, 28, 25, 35, 33, 33, 28, 24, 29, 30, 31, 29, 35, 34, 28, 28, 27, 28, 27, 33, 31},
    /* Eccl */ {18, 26, 22, 16, 20, 12, 29, 17, 18, 20, 10, 14},
    /* Song */ {17, 17, 11, 16, 16, 13, 13, 14},
    /* Isa */ {31, 22, 26, 6, 30, 13, 25, 22, 21, 34, 16, 6, 22, 32, 9, 14, 14, 7, 25, 6, 17, 25, 18, 23, 12, 21, 13, 29, 24, 33, 9, 20, 24, 17, 10, 22, 38, 22, 8, 31, 29, 25, 28, 28, 25, 13, 15, 22, 26, 11, 23, 15, 12, 17, 13, 12, 21, 14, 21, 22, 11, 12, 19, 12, 25, 24},
    /* Jer */ {19, 37, 25, 31, 31, 30, 34, 22, 26, 25, 23, 17, 27, 22, 21, 21, 27, 23, 15, 18, 14, 30, 40, 10, 38, 24, 22, 17, 32, 24, 40, 44, 26, 22, 19, 32, 21, 28, 18, 16, 18, 22, 13, 30, 5, 28, 7, 47, 39, 46, 64, 34},
    /* Lam */ {22, 22, 66, 22, 22},
    /* Ezek */ {28, 10, 27, 17, 17, 14, 27, 18, 11, 22, 25, 28, 23, 23, 8, 63, 24, 32, 14, 49, 32, 31, 49, 27, 17, 21, 36, 26, 21, 26, 18, 32, 33, 31, 15, 38, 28, 23, 29, 49, 26, 20, 27, 31, 25, 24, 23, 35},
    /* Dan */ {21, 49, 30, 37, 31, 28, 28, 27, 27, 21, 45, 13},
    /* Hos */ {11, 23, 5, 19, 15, 11, 16, 14, 17, 15, 12, 14, 16, 9},
    /* Joel */ {20, 32, 21},
    /* Amos */ {15, 16, 15, 13, 27, 14, 17, 14, 15},
    /* Obad */ {21},
    /* Jonah */ {17, 10, 10, 11},
    /* Mic */ {16, 13, 12, 13, 15, 16, 20},
    /* Nah */ {15, 13, 19},
    /* Hab */ {17, 20, 19},
    /* Zeph */ {18, 15, 20},
    /* Hag */ {15, 23},
    /* Zech */ {21, 13, 10, 14, 11, 15, 14, 23, 17, 12, 17, 14, 9, 21},
    /* Mal */ {14, 17, 18, 6},
    /* Matt */ {25, 23, 17, 25, 48, 34, 29, 34, 38, 42, 30, 50, 58, 36, 39, 28, 27, 35, 30, 34, 46, 46, 39, 51, 46, 75, 66, 20},
    /* Mark */ {45, 28, 35, 41, 43, 56, 37, 38, 50, 52, 33, 44, 37, 72, 47, 20},
    /* Luke */ {80, 52, 38, 44, 39, 49, 50, 56, 62, 42, 54, 59, 35, 35, 32, 31, 37, 43, 48, 47, 38, 71, 56, 53},
    /* John */ {51, 25, 36, 54, 47, 71, 53, 59, 41, 42, 57, 50, 38, 31, 27, 33, 26, 40, 42, 31, 25},
    /* Acts */ {26, 47, 26, 37, 42, 15, 60, 40, 43, 48, 30, 25, 52, 28, 41, 40, 34, 28, 41, 38, 40, 30, 35, 27, 27, 32, 44, 31},
    /* Rom */ {32, 29, 31, 25, 21, 23, 25, 39, 33, 21, 36, 21, 14, 23, 33, 27},
    /* 1Cor */ {31, 16, 23, 21, 13, 20, 40, 13, 27, 33, 34, 31, 13, 40, 58, 24},
    /* 2Cor */ {24, 17, 18, 18, 21, 18, 16, 24, 15, 18, 33, 21, 14},
    /* Gal */ {24, 21, 29, 31, 26, 18},
    /* Eph */ {23, 22, 21, 32, 33, 24},
    /* Phil */ {30, 30, 21, 23},
    /* Col */ {29, 23, 25, 18},
    /* 1Thess */ {10, 20, 13, 18, 28},
    /* 2Thess */ {12, 17, 18},
    /* 1Tim */ {20, 15, 16, 16, 25, 21},
    /* 2Tim */ {18, 26, 17, 22},
    /* Titus */ {16, 15, 15},
    /* Phlm */ {25},
    /* Heb */ {14, 18, 19, 16, 14, 20, 28, 13, 28, 39, 40, 29, 25},
    /* Jas */ {27, 26, 18, 17, 20},
    /* 1Pet */ {25, 25, 22, 19, 14},
    /* 2Pet */ {21, 22, 18},
    /* 1John */ {10, 29, 24, 21, 21},
    /* 2John */ {13},
    /* 3John */ {14},
    /* Jude */ {25},
    /* Rev */ {20, 29, 22, 11, 14, 17, 17, 13, 21, 11, 19, 17, 18, 20, 8, 21, 18, 24, 21, 15, 27, 21},
};

// Gives chapter and verse three decimal digits each, so codes sort in canonical order as plain
// numbers. John 3:16 becomes (43 * 1000 + 3) * 1000 + 16 = 43003016. Nothing is checked: a chapter
// or verse above 999 would spill into the field before it and yield the code of another reference.
quint32 EncodeVerseCode(Reference reference)
{
    // Each part is cast before the arithmetic, which keeps it unsigned throughout; the largest
    // canon code, 66022021, fits well within 32 bits.
    return (quint32(reference.book) * 1000 + quint32(reference.chapter)) * 1000
           + quint32(reference.verse);
}

// Undoes EncodeVerseCode by cutting the decimal digits apart again. It accepts any number, so the
// result may name no verse of the canon; IsCanonVerse tells.
Reference DecodeVerseCode(quint32 code)
{
    // For 43003016 the division gives book 43, the remainder 3016 gives chapter 3, and the last
    // three digits give verse 16.
    return {qint32(code / 1000000), qint32((code % 1000000) / 1000), qint32(code % 1000)};
}

// Looks the count up in the table, with two ways to reach 0: the range check, and the zero padding
// of a short row. Jonah, book 32, has 11 verses in chapter 4 and a padded 0 for chapter 5.
qint32 ChapterVerseCount(qint32 book, qint32 chapter)
{
    // The chapter is tested against the row length, not the book's chapter count; this is enough
    // to keep the read inside the table.
    if (book < 1 || book > BookCount || chapter < 1 || chapter > VerseCountRowLength)
        return 0;
    return VerseCountTable[book - 1][chapter - 1];
}

// Adds the verses of all earlier books, those of the earlier chapters in this book, and the verse
// number. Exodus 2:3 gives 1533 + 22 + 3 = 1558.
qint32 AbsoluteVerseIndex(Reference reference)
{
    // No canon verse has index 0, since the count starts at 1, so 0 marks a book outside the
    // canon.
    if (reference.book < 1 || reference.book > BookCount)
        return 0;
    // Book b - 1 sits at entry b - 2, so Genesis, which has no book before it, must be handled
    // apart or the index would be -1.
    qint32 index = reference.book == 1 ? 0 : CanonTable[reference.book - 2].versesThrough;
    // The second condition stops the sum at the end of the row when the chapter number is too
    // large; a chapter past the book's last adds only zeros.
    for (qint32 chapter = 1; chapter < reference.chapter && chapter <= VerseCountRowLength;
         ++chapter)
        index += VerseCountTable[reference.book - 1][chapter - 1];
    return index + reference.verse;
}

namespace {

// " 3:16", the part of a label after the book: written as ASCII into a small
// buffer and appended at once, since a list of fifteen thousand hits makes as
// many labels and each append of its own cost more than the digits.
void AppendChapterAndVerse(QString& text, qint32 chapter, qint32 verse)
{
    // A blank, a colon and two numbers of up to 11 characters ("-2147483648").
    constexpr qsizetype NumberRoom = 11;
    // Room for 24 characters, so that even two numbers of full length fit.
    std::array<char, 2 + 2 * NumberRoom> ascii{};
    ascii[0] = ' ';
    // 11 characters hold any qint32, so the conversion cannot run out of room and its error code
    // goes unread. The returned pointer is one past the last digit, where the colon belongs.
    char* end = std::to_chars(&ascii[1], &ascii[1 + NumberRoom], chapter).ptr;
    *end = ':';
    // For chapter 3 and verse 16 the colon lies at index 2, the digits at 3 and 4, and `end` at 5,
    // which is the length appended below.
    end = std::to_chars(end + 1, end + 1 + NumberRoom, verse).ptr;
    // QString stores UTF-16, and ASCII characters keep their values when widened, so a plain copy
    // is a full conversion.
    std::array<char16_t, ascii.size()> wide{};
    std::copy(ascii.data(), end, wide.begin());
    text.append(QStringView(wide.data(), end - ascii.data()));
}

} // namespace

// Appends without clearing, so whatever `text` already holds stays in front of the label.
void AppendReferenceLabel(QString& text, Reference reference)
{
    // A book outside the canon is shown as "?" instead of reading past the table, while chapter
    // and verse are written as they are: book 70, chapter 3, verse 16 gives "? 3:16".
    const QStringView abbreviation = reference.book >= 1 && reference.book <= BookCount
                                         ? CanonTable[reference.book - 1].abbreviation
                                         : QStringView(u"?");
    text.append(abbreviation);
    AppendChapterAndVerse(text, reference.chapter, reference.verse);
}

QString ReferenceLabel(Reference reference)
{
    // Written into one string, not joined from several: a list of fifteen
    // thousand hits makes as many.
    QString label;
    // The longest abbreviation has 6 characters, and a blank, a colon and two three-digit numbers
    // add 8, so a canon label fits in 16 without growing the string.
    label.reserve(16);
    AppendReferenceLabel(label, reference);
    return label;
}

// Tries each ordinal word as a prefix and swaps the first match, with the character after it, for
// a digit and a blank. Leading blanks are not skipped, so a name that starts with one comes back
// unchanged.
QString FullNameWithDigit(QStringView fullName)
{
    // The digits carry their own blank, because the separator is dropped and the rest is trimmed.
    static constexpr std::array<std::pair<QStringView, QStringView>, 9> Numbers = {{
        {u"III", u"3 "},
        {u"II", u"2 "},
        {u"I", u"1 "},
        {u"First", u"1 "},
        {u"Second", u"2 "},
        {u"Third", u"3 "},
        {u"1st", u"1 "},
        {u"2nd", u"2 "},
        {u"3rd", u"3 "},
    }};
    for (const auto& [word, digit] : Numbers) {
        const qsizetype end = word.size();
        // The size test comes first because the character after the word is read next, and a bare
        // "I" has none. Requiring a blank or a full stop there keeps "Isaiah" whole, and also
        // keeps "I" from matching "III John", so the result does not depend on the order of the
        // list.
        if (fullName.size() > end && fullName.startsWith(word, Qt::CaseInsensitive)
            && (fullName[end].isSpace() || fullName[end] == u'.'))
            return digit.toString().append(fullName.mid(end + 1).trimmed());
    }
    return fullName.toString();
}

// Needs no range check of its own for book or chapter: ChapterVerseCount gives 0 for those the
// canon lacks, and no verse from 1 up is within 0. Genesis 1:31 passes and 1:32 does not.
bool IsCanonVerse(Reference reference)
{
    return reference.verse >= 1
           && reference.verse <= ChapterVerseCount(reference.book, reference.chapter);
}
