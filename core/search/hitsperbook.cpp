/*
 * Gathers hits into runs of one book in a single pass, then writes the runs as text under a line
 * of totals.
 */
#include "core/search/hitsperbook.h"

#include "core/scripture/canon.h"

namespace {

QString Counted(quint32 count, QStringView noun)
{
    return QStringLiteral("%1 %2%3").arg(count).arg(noun).arg(count == 1 ? "" : "s");
}

} // namespace

QList<BookHitCount> CountHitsPerBook(const SearchHits& hits)
{
    QList<BookHitCount> counts;
    for (const quint32 code : hits) {
        const qint32 book = DecodeVerseCode(code).book;
        // Only the last entry is compared, so a book whose hits are not adjacent gets a second
        // entry.
        if (counts.isEmpty() || counts.last().book != book)
            counts.append({book, 0});
        ++counts.last().count;
    }
    return counts;
}

QString HitsPerBookSummary(const SearchHits& hits)
{
    const QList<BookHitCount> counts = CountHitsPerBook(hits);
    if (counts.isEmpty())
        return {};
    QString summary = Counted(quint32(hits.size()), u"hit") + QStringLiteral(" in ") +
                      Counted(quint32(counts.size()), u"book");
    for (qsizetype i = 0; i < counts.size(); ++i) {
        const BookHitCount& entry = counts.at(i);
        // A book number outside the canon has no table entry to index, so the number itself is
        // shown.
        const bool inCanon = entry.book >= 1 && entry.book <= BookCount;
        const QString name = inCanon ? CanonTable[entry.book - 1].abbreviation.toString()
                                     : QString::number(entry.book);
        // Entry 0 breaks the line too, which sets the books below the totals; entry 6 starts the
        // next line.
        summary += i % SummaryBooksPerLine == 0 ? QStringLiteral("\n") : QStringLiteral(", ");
        summary += QStringLiteral("%1 %2").arg(name).arg(entry.count);
    }
    return summary;
}
