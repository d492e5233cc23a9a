#pragma once

#include "core/scripture/canon.h"

#include <QList>
#include <QString>

// A stretch of verses in canonical order, both ends included. It may run
// over the end of a chapter or a book: the screen's selection cannot, a
// caller naming verses can.
struct VerseSpan {
    quint32 first = 0;
    quint32 last = 0;

    [[nodiscard]] bool SpansChapters() const { return first / 1000 != last / 1000; }
    [[nodiscard]] bool SpansBooks() const { return first / 1000000 != last / 1000000; }
};

// The name a book is cited by: "Genesis", "1 Samuel".
[[nodiscard]] QString CitedBookName(qint32 book);

// How a passage is cited, with an en dash between its ends and only what
// changes repeated: "John 3:16", "John 3:16–18", "John 3:36–4:2",
// "Malachi 4:6–Matthew 1:1".
[[nodiscard]] QString PassageReference(VerseSpan span);

// A stretch of whole chapters in canonical order, both ends included.
struct ChapterSpan {
    Reference first; // its verse is not looked at
    Reference last;
};

// "Genesis 1", "Genesis 1–3", "Genesis 50–Exodus 2".
[[nodiscard]] QString ChapterSpanName(const ChapterSpan& span);

// Verse 1 of every chapter from the chapter of `first` to that of `last`, in
// canonical order across books; none when `last` comes before `first`.
[[nodiscard]] QList<Reference> ChaptersBetween(Reference first, Reference last);
