#pragma once

#include <QString>
#include <QStringView>

#include <array>

// The shape every translation shares: the 66 books of the Protestant canon
// with the King James versification (1,189 chapters, 31,102 verses).

// A verse named by book, chapter and verse, all counted from 1.
struct Reference {
    qint32 book = 1;
    qint32 chapter = 1;
    qint32 verse = 1;

    friend bool operator==(const Reference&, const Reference&) = default;
};

struct BookEntry {
    QStringView fullName;     // shown where a book is chosen by name
    QStringView abbreviation; // used in reference labels, the book tree and cross references
    qint32 chapterCount;
    qint32 verseCount;
    qint32 versesThrough; // verses of all books up to and including this one
};

inline constexpr int BookCount = 66;
inline constexpr int LastOldTestamentBook = 39;
inline constexpr int VerseCountRowLength = 151; // Psalms has 150 chapters, plus a zero entry
inline constexpr int TotalVerseCount = 31102;

// Entry b - 1 describes book b.
extern const std::array<BookEntry, BookCount> CanonTable;

// Row b - 1, position c - 1 holds the verse count of chapter c of book b;
// positions past a book's last chapter hold 0.
extern const qint32 VerseCountTable[BookCount][VerseCountRowLength];

// book * 1000000 + chapter * 1000 + verse: the key of every Bible module row.
[[nodiscard]] quint32 EncodeVerseCode(Reference reference);
[[nodiscard]] Reference DecodeVerseCode(quint32 code);

// 0 for a chapter the book lacks, and for a book outside 1..66.
[[nodiscard]] qint32 ChapterVerseCount(qint32 book, qint32 chapter);

// The 1-based position of the verse in canonical order, which is also its row
// number in every Bible module. The verse number is added unchecked, so
// (1, 1, 32) gives the same index as Genesis 2:1. Defined for book 1..66.
[[nodiscard]] qint32 AbsoluteVerseIndex(Reference reference);

// "Gen 1:1": how a verse is listed, and how the reader finds it in a chapter.
[[nodiscard]] QString ReferenceLabel(Reference reference);
// The same label written at the end of `text`, for a list of thousands.
void AppendReferenceLabel(QString& text, Reference reference);

// "I Samuel" -> "1 Samuel", "iii John" -> "3 John", "II. Kgs" -> "2 Kgs",
// "First Corinthians" -> "1 Corinthians", "2nd Kings" -> "2 Kings": a name
// the way people and other texts write it, with a digit; other names,
// "Isaiah" among them, unchanged.
[[nodiscard]] QString FullNameWithDigit(QStringView fullName);

// True when the reference names a verse of the canon. Data from outside
// (settings, typed cross references) must pass this before it reaches the
// tables above.
[[nodiscard]] bool IsCanonVerse(Reference reference);
