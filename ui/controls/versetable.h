#pragma once

#include "core/chapter/alignedverses.h"
#include "core/chapter/chaptertext.h"
#include "core/text/richtext.h"

#include <QList>

class QTextDocument;
class QTextTable;

// The rows above the first verse: the translations' headings.
inline constexpr int HeadingRows = 1;

// Chapters of several translations side by side as one table of an empty
// text document: a column per chapter under its heading, then a row per
// aligned verse (AlignChapters), each cell holding its chapter's verse as
// the single chapter shows it, formats and marks included, or nothing. One
// document, so the columns scroll together, and each verse stands in its
// cell position for position: its ChapterVerse::start is the cell's first
// position.
void FillVerseTable(QTextDocument& built, const QList<RichDocument>& headings,
                    const QList<const ChapterText*>& chapters, const QList<AlignedRow>& rows);

// The table FillVerseTable made; nullptr in any other document.
[[nodiscard]] QTextTable* VerseTableOf(const QTextDocument& document);
