/*
 * Builds one document for paper out of whole chapters. Each chapter adds a heading and then the
 * paragraphs of its own ChapterText, which takes its highlights before its paragraphs are read.
 * The position of a book's first heading is noted just before that heading is appended.
 */
#include "core/chapter/printedchapters.h"

#include "core/chapter/chaptertext.h"

namespace {

RichParagraph ChapterHeading(Reference chapter, const StyleSheet& style)
{
    CharacterFormat format;
    format.bold = true;
    format.colour = ParseRtfColour(style.normal);
    format.fontFace = style.fontface;
    // Whole-number arithmetic, multiplied first: 24 gives 32 and 25 gives 33, while 4 / 3 alone
    // would be 1.
    format.halfPoints = style.size * 4 / 3;
    const QString name = CitedBookName(chapter.book) + u' ' + QString::number(chapter.chapter);
    return {{TextRun{name, format}}, format};
}

} // namespace

PrintedChapters BuildPrintedChapters(const BibleModule& module, const QString& moduleCode,
                                     const ChapterSpan& span, const StyleSheet& style,
                                     const HighlightsOfChapter& highlights)
{
    PrintedChapters printed{
        ChapterSpanName(span) + QStringLiteral(" (%1)").arg(moduleCode), {}, {}};
    for (const Reference chapter : ChaptersBetween(span.first, span.last)) {
        // A span that starts inside a book has no chapter 1 there, so its first heading counts
        // too: Genesis 50–Exodus 2 notes Genesis 50 and Exodus 1.
        if (chapter.chapter == 1 || printed.bookStarts.isEmpty())
            printed.bookStarts.append(printed.document.paragraphs.size());
        printed.document.paragraphs.append(ChapterHeading(chapter, style));
        ChapterText text(style.documentHeader, module.ChapterVerses(chapter.book, chapter.chapter));
        if (highlights) {
            MarkHighlights(text, highlights(chapter.book, chapter.chapter),
                           ColoursOf(style.scheme).highlights);
        }
        printed.document.paragraphs.append(text.Document().paragraphs);
    }
    // A span without chapters still yields one blank paragraph and one book start.
    if (printed.document.paragraphs.isEmpty()) {
        printed.bookStarts.append(0);
        printed.document.paragraphs.append(RichParagraph{});
    }
    return printed;
}

QString PageHeader(const QString& title, qint32 page, qint32 pageCount)
{
    return QStringLiteral("%1   page %2 of %3").arg(title).arg(page).arg(pageCount);
}
