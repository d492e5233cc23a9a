#pragma once

#include "tools/import/swordlibrary.h"

#include <QList>
#include <QString>

// A commentary's introductions as they are stored: converted as a comment
// is (osisverse.h), each before the first verse of its book or chapter.

struct StoredIntroduction {
    quint32 firstVerse = 0;
    QString text; // RTF
};

// The introductions that say more than where they stand, converted, in the
// order given. Left out are those with no words at all (libsword keys the
// markup that opens a book or chapter there), a bare "Chapter 19", and the
// book's name alone (Matthew Henry's "Jude" above the epistle): the caption
// says as much. A book's introduction and its first chapter's, which stand
// before the same verse, become one, the book's first.
[[nodiscard]] QList<StoredIntroduction> ConvertIntroductions(
    const QList<SwordIntroduction>& introductions);
