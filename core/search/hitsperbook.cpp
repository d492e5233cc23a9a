#include "core/search/hitsperbook.h"

#include "core/scripture/canon.h"

#include <QStringList>

QList<BookHitCount> CountHitsPerBook(const SearchHitList& hits)
{
    QList<BookHitCount> counts;
    for (quint32 i = 0; i < hits.count; ++i) {
        const qint32 book = DecodeVerseCode(hits.codes[i]).book;
        if (counts.isEmpty() || counts.last().book != book)
            counts.append({book, 0});
        ++counts.last().count;
    }
    return counts;
}

QString HitsPerBookSummary(const SearchHitList& hits)
{
    QStringList lines;
    for (const BookHitCount& entry : CountHitsPerBook(hits)) {
        const bool inCanon = entry.book >= 1 && entry.book <= BookCount;
        const QString name = inCanon ? FullNameWithDigit(CanonTable[entry.book - 1].fullName)
                                     : QString::number(entry.book);
        lines.append(QStringLiteral("%1: %2").arg(name).arg(entry.count));
    }
    return lines.join(u'\n');
}
