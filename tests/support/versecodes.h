#pragma once

#include "core/scripture/canon.h"

#include <QList>

// The code of a verse, as tests name verses.
[[nodiscard]] inline quint32 VerseCode(qint32 book, qint32 chapter, qint32 verse)
{
    return EncodeVerseCode(Reference{book, chapter, verse});
}

// The codes of verses `first` to `last` of one chapter, as a commentary
// links a passage's verses to one comment.
[[nodiscard]] inline QList<quint32> VerseCodes(qint32 book, qint32 chapter, qint32 first,
                                               qint32 last)
{
    QList<quint32> codes;
    for (qint32 verse = first; verse <= last; ++verse)
        codes.append(VerseCode(book, chapter, verse));
    return codes;
}
