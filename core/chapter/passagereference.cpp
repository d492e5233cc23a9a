/*
 * Turns verse codes and chapter spans into the names they are cited by, and lists the chapters
 * between two ends. A verse code is first decoded to book, chapter and verse; the end of a range
 * then repeats just the parts that differ from its start. Both kinds of name take the book from
 * CitedBookName.
 */
#include "core/chapter/passagereference.h"

#include "core/scripture/chaptersteps.h"

#include <utility>

namespace {

constexpr QChar EnDash = QChar(0x2013);

QString ChapterAndVerse(Reference reference)
{
    return QStringLiteral("%1:%2").arg(reference.chapter).arg(reference.verse);
}

} // namespace

QString CitedBookName(qint32 book)
{
    // Books count from 1 and the table from 0, so book 1 reads entry 0.
    return FullNameWithDigit(CanonTable.at(book - 1).fullName);
}

QString PassageReference(VerseSpan span)
{
    const Reference first = DecodeVerseCode(span.first);
    const Reference last = DecodeVerseCode(span.last);
    const QString start = CitedBookName(first.book) + u' ' + ChapterAndVerse(first);
    if (span.first == span.last)
        return start;
    // Books go first: a span over books also passes SpansChapters, because first / 1000 still
    // holds the book, and would lose the second book's name.
    if (span.SpansBooks())
        return start + EnDash + CitedBookName(last.book) + u' ' + ChapterAndVerse(last);
    if (span.SpansChapters())
        return start + EnDash + ChapterAndVerse(last);
    return start + EnDash + QString::number(last.verse);
}

QString ChapterSpanName(const ChapterSpan& span)
{
    const QString start =
        CitedBookName(span.first.book) + u' ' + QString::number(span.first.chapter);
    if (span.first.book != span.last.book)
        return start + EnDash + CitedBookName(span.last.book) + u' '
               + QString::number(span.last.chapter);
    if (span.first.chapter != span.last.chapter)
        return start + EnDash + QString::number(span.last.chapter);
    return start;
}

QList<Reference> ChaptersBetween(Reference first, Reference last)
{
    const auto chapterKey = [](Reference reference) {
        return std::pair(reference.book, reference.chapter);
    };
    QList<Reference> chapters;
    if (ChapterVerseCount(first.book, first.chapter) == 0)
        return chapters;
    std::optional<Reference> chapter = Reference{first.book, first.chapter, 1};
    // Pairs compare by book, then chapter, so the verse of `last` has no say.
    while (chapter && chapterKey(*chapter) <= chapterKey(last)) {
        chapters.append(*chapter);
        chapter = NextChapter(*chapter);
    }
    return chapters;
}
