#pragma once

#include "core/chapter/chaptertext.h"

#include <QList>

// One row of chapters read side by side: a verse code and, for each chapter,
// the index of that verse among the chapter's verses, or NoVerse where the
// chapter has nothing of it to show.
struct AlignedRow {
    static constexpr qsizetype NoVerse = -1;

    quint32 code = 0;
    QList<qsizetype> cells;

    bool operator==(const AlignedRow&) const = default;
};

// The rows of the chapters side by side: one per verse code of any of them,
// in canon order, so that a verse one translation lacks leaves a gap
// in its column instead of moving every later verse up a row. A verse that
// holds its label alone (a slot the source had no words for) counts as
// lacking. Each chapter's verses are in canon order, as a chapter is read.
[[nodiscard]] QList<AlignedRow> AlignChapters(const QList<const ChapterText*>& chapters);

// Whether the verse holds anything beyond its label.
[[nodiscard]] bool HasWords(const ChapterText& chapter, const ChapterVerse& verse);
