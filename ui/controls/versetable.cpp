/*
 * Lays chapters side by side in one borderless table. FillVerseTable makes the table at its full
 * size in a single edit, then fills the heading row and the verse rows cell by cell through
 * InsertDocumentPart. One TextFormats serves all the cells, so columns with equal formats share
 * the conversion. VerseTableOf finds the table again by its place as the root frame's first child.
 */
#include "ui/controls/versetable.h"

#include "ui/controls/textdocumentfill.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// Room between the columns, and none around the table, whose page has its
// margin already.
constexpr qreal CellPadding = 4;

QTextTableFormat ColumnsFormat(qsizetype columns)
{
    QTextTableFormat format;
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(CellPadding);
    format.setMargin(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // Equal shares of the width: four columns get 25 percent each. The count must not be zero,
    // which FillVerseTable sees to by returning early.
    format.setColumnWidthConstraints(QList<QTextLength>(
        columns, QTextLength(QTextLength::PercentageLength, 100.0 / qreal(columns))));
    // Qt repeats header rows at the top of each page when a table breaks across pages.
    format.setHeaderRowCount(HeadingRows);
    return format;
}

void FillCell(QTextTable& table, int row, int column, const RichDocument& document,
              qint32 start, qint32 end, TextFormats& formats)
{
    QTextCursor cell = table.cellAt(row, column).firstCursorPosition();
    InsertDocumentPart(cell, document, start, end, formats);
}

} // namespace

void FillVerseTable(QTextDocument& built, const QList<RichDocument>& headings,
                    const QList<const ChapterText*>& chapters, const QList<AlignedRow>& rows)
{
    if (chapters.isEmpty())
        return;
    TextFormats formats;
    QTextCursor cursor(&built);
    cursor.beginEditBlock();
    QTextTable* table = cursor.insertTable(int(rows.size()) + HeadingRows, int(chapters.size()),
                                           ColumnsFormat(chapters.size()));
    // Headings go by position, so there must be no more of them than chapters; with fewer, the
    // remaining heading cells stay empty.
    for (int column = 0; column < int(headings.size()); ++column) {
        const RichDocument& heading = headings.at(column);
        FillCell(*table, 0, column, heading, 0, qint32(heading.CharacterCount()) - 1, formats);
    }
    for (int row = 0; row < int(rows.size()); ++row) {
        for (int column = 0; column < int(chapters.size()); ++column) {
            // An index into this chapter's own verse list, not a verse number. Cells stand in the
            // order of the chapters, and each row needs one for every chapter. A missing verse
            // leaves its cell empty, which keeps the later rows level.
            const qsizetype verse = rows.at(row).cells.at(column);
            if (verse == AlignedRow::NoVerse)
                continue;
            const ChapterText& chapter = *chapters.at(column);
            const ChapterVerse& shown = chapter.Verses().at(verse);
            FillCell(*table, row + HeadingRows, column, chapter.Document(), shown.start,
                     shown.end, formats);
        }
    }
    cursor.endEditBlock();
}

QTextTable* VerseTableOf(const QTextDocument& document)
{
    // A QTextTable is a QTextFrame, so it is listed among the root's child frames; the cast gives
    // nullptr when the first one is a plain frame.
    const QList<QTextFrame*> frames = document.rootFrame()->childFrames();
    return frames.isEmpty() ? nullptr : qobject_cast<QTextTable*>(frames.first());
}
