#pragma once

#include "core/style/colourvalue.h"
#include "core/text/richtext.h"

#include <QColor>
#include <QTextCharFormat>

#include <utility>
#include <vector>

class QTextCursor;
class QTextDocument;

[[nodiscard]] QColor ToQColor(ColourValue colour);

// A chapter uses a handful of formats over thousands of runs; each is
// converted once.
class TextFormats {
public:
    [[nodiscard]] const QTextCharFormat& For(const CharacterFormat& format);

private:
    std::vector<std::pair<CharacterFormat, QTextCharFormat>> m_formats;
};

// Appends the document's paragraphs and runs to an empty text document, one
// block per paragraph, so positions count as RichDocument counts: what the
// reader views show and what goes on paper.
void FillTextDocument(QTextDocument& built, const RichDocument& document);

// Inserts [start, end) of the document at the cursor as FillTextDocument
// fills a whole one: the first paragraph goes on in the cursor's block, and
// each paragraph mark inside the range begins a block. A verse of a chapter
// so fills a table cell position for position.
void InsertDocumentPart(QTextCursor& cursor, const RichDocument& document, qint32 start,
                        qint32 end, TextFormats& formats);
