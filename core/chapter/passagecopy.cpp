/*
 * Turns a span of verses into plain text and HTML for copying. Each chapter the span touches is
 * read under a header made for roles, so that a run's colour entry tells labels, Strong's numbers
 * and words apart, and highlights are marked before the text is cut into pieces. Both forms are
 * written from the same pieces; the style sheet's colours are looked up only for the HTML. The
 * words of a single verse go through the same cutting, and a selection in a shown chapter can be
 * turned into the span to copy.
 */
#include "core/chapter/passagecopy.h"

#include "core/chapter/verseroles.h"

#include <algorithm>

namespace {

// A stretch of one verse's text in one format.
struct Piece {
    QString text;
    CharacterFormat format;
    qint32 entry = 0; // its colour-table entry
};

// U+2028 is the Unicode line separator, so a line break inside a verse is copied as a blank.
bool IsBlank(QChar character)
{
    return character == u' ' || character == QChar(0x2028) || character == u'\t';
}

// A piece trimmed to nothing is removed and the trimming goes on in the one before. No empty piece
// may stay in the list, because AppendPiece reads the last character of the last piece.
void TrimTrailingBlanks(QList<Piece>& pieces)
{
    while (!pieces.isEmpty()) {
        QString& text = pieces.last().text;
        while (!text.isEmpty() && IsBlank(text.back()))
            text.chop(1);
        if (!text.isEmpty())
            return;
        pieces.removeLast();
    }
}

// Adds a piece, one blank standing for any run of them, and none at the
// start of the verse.
void AppendPiece(QList<Piece>& pieces, Piece piece)
{
    QString collapsed;
    collapsed.reserve(piece.text.size());
    // Looking at the end of the previous piece collapses blanks across a change of format: "the "
    // followed by " LORD" becomes "the " and "LORD".
    bool blankBefore = pieces.isEmpty() || IsBlank(pieces.last().text.back());
    for (const QChar character : std::as_const(piece.text)) {
        const bool blank = IsBlank(character);
        if (!(blank && blankBefore))
            collapsed += blank ? QChar(u' ') : character;
        blankBefore = blank;
    }
    if (collapsed.isEmpty())
        return;
    piece.text = std::move(collapsed);
    pieces.append(std::move(piece));
}

// The pieces of [start, end) of the document that Copy keeps.
QList<Piece> VersePieces(const RichDocument& document, qint32 start, qint32 end,
                         bool keepStrongs)
{
    QList<Piece> pieces;
    qint32 position = 0;
    for (const RichParagraph& paragraph : document.paragraphs) {
        for (const TextRun& run : paragraph.runs) {
            const qint32 runEnd = position + qint32(run.text.size());
            const qint32 from = std::max(position, start);
            const qint32 to = std::min(runEnd, end);
            if (from < to) {
                const qint32 entry = ColourEntryOf(run.format);
                const VerseRole role = RoleOfEntry(entry);
                // A dropped number takes the blanks before it along, so that "way ", "<1870>" and
                // ", who" join as "way, who" without a gap before the comma.
                if (role == VerseRole::StrongsNumber && !keepStrongs)
                    TrimTrailingBlanks(pieces);
                else if (role != VerseRole::Label)
                    AppendPiece(pieces, {run.text.sliced(from - position, to - from), run.format,
                                         entry});
            }
            position = runEnd;
        }
        // A paragraph mark inside a verse reads as a blank.
        if (position >= start && position < end && !pieces.isEmpty())
            AppendPiece(pieces, {QStringLiteral(" "), {}, 0});
        // The paragraph mark takes a position of its own, which keeps this count in step with the
        // verse positions of ChapterText.
        ++position;
        if (position >= end)
            break;
    }
    TrimTrailingBlanks(pieces);
    return pieces;
}

// Gives as much of the reference as the span needs to be clear: "16" within one chapter, "3:16"
// across chapters, and the full label across books.
QString VerseNumber(quint32 code, VerseSpan span)
{
    const Reference reference = DecodeVerseCode(code);
    if (span.SpansBooks())
        return ReferenceLabel(reference);
    if (span.SpansChapters())
        return QStringLiteral("%1:%2").arg(reference.chapter).arg(reference.verse);
    return QString::number(reference.verse);
}

// Red lies in the lowest byte, so the bytes are written from the lowest up: 0x0000FF gives
// "#ff0000".
QString HtmlColour(ColourValue colour)
{
    return QStringLiteral("#%1%2%3")
        .arg(colour & 0xFF, 2, 16, QChar(u'0'))
        .arg((colour >> 8) & 0xFF, 2, 16, QChar(u'0'))
        .arg((colour >> 16) & 0xFF, 2, 16, QChar(u'0'));
}

QString HtmlSpan(const QString& text, ColourValue colour, const CharacterFormat& format)
{
    QString style = QStringLiteral("color:") + HtmlColour(colour);
    if (format.bold)
        style += QStringLiteral(";font-weight:bold");
    if (format.italic)
        style += QStringLiteral(";font-style:italic");
    if (format.underline)
        style += QStringLiteral(";text-decoration:underline");
    if (format.background)
        style += QStringLiteral(";background-color:") + HtmlColour(*format.background);
    // One call fills both places, so a "%1" in the verse text is not taken for a place to fill.
    // Escaping keeps a number such as "<430>" from being read as a tag.
    return QStringLiteral("<span style=\"%1\">%2</span>").arg(style, text.toHtmlEscaped());
}

// One verse of the passage, as it goes into both forms.
struct CopiedVerse {
    QString number; // empty when not asked for
    QList<Piece> pieces;
};

QList<CopiedVerse> ReadVerses(const BibleModule& module, VerseSpan span,
                              const CopyOptions& options, const StyleSheet& style,
                              const HighlightsOfChapter& highlights)
{
    // The option alone is not enough: without a function to ask, the passage is copied unmarked.
    const bool highlighted = options.highlights && highlights;
    QList<CopiedVerse> copied;
    for (const Reference chapterStart :
         ChaptersBetween(DecodeVerseCode(span.first), DecodeVerseCode(span.last))) {
        QList<ModuleVerse> verses = module.ChapterVerses(chapterStart.book, chapterStart.chapter);
        // The module gives whole chapters. Verse codes sort in canon order, so comparing them cuts
        // the first and last chapter correctly, even across books.
        verses.removeIf([span](const ModuleVerse& verse) {
            return verse.code < span.first || verse.code > span.last;
        });
        ChapterText chapter(RoleDocumentHeader(), verses);
        if (highlighted) {
            MarkHighlights(chapter, highlights(chapterStart.book, chapterStart.chapter),
                           ColoursOf(style.scheme).highlights);
        }
        for (const ChapterVerse& verse : chapter.Verses()) {
            copied.append({options.verseNumbers ? VerseNumber(verse.code, span) : QString(),
                           VersePieces(chapter.Document(), verse.start, verse.end,
                                       options.strongsNumbers)});
        }
    }
    return copied;
}

QString PlainLine(const CopiedVerse& verse)
{
    QString line = verse.number.isEmpty() ? QString() : verse.number + u' ';
    for (const Piece& piece : verse.pieces)
        line += piece.text;
    return line;
}

QString HtmlParagraph(const CopiedVerse& verse, const StyleSheet& style)
{
    QString paragraph = QStringLiteral("<p>");
    // VersePieces leaves labels out, so the number is written here in the label's colour.
    if (!verse.number.isEmpty())
        paragraph += HtmlSpan(verse.number, ColourOfEntry(style, qint32(VerseRole::Label)), {})
                     + u' ';
    for (const Piece& piece : verse.pieces)
        paragraph += HtmlSpan(piece.text, ColourOfEntry(style, piece.entry), piece.format);
    return paragraph + QStringLiteral("</p>");
}

} // namespace

CopiedPassage CopyPassage(const BibleModule& module, const QString& moduleCode, VerseSpan span,
                          const CopyOptions& options, const StyleSheet& style,
                          const HighlightsOfChapter& highlights)
{
    // The chapter walk and the filter on codes both need the earlier verse first.
    if (span.first > span.last)
        std::swap(span.first, span.last);
    const QList<CopiedVerse> verses = ReadVerses(module, span, options, style, highlights);
    const QString reference = PassageReference(span) + QStringLiteral(" (%1)").arg(moduleCode);

    QStringList lines;
    QString body;
    for (const CopiedVerse& verse : verses) {
        lines.append(PlainLine(verse));
        body += HtmlParagraph(verse, style);
    }
    const QString referenceParagraph = QStringLiteral("<p>%1</p>").arg(reference.toHtmlEscaped());
    if (options.referenceAfter) {
        lines.append(reference);
        body += referenceParagraph;
    } else {
        lines.prepend(reference);
        body.prepend(referenceParagraph);
    }
    // The size counts half points, as RTF does: 23 gives 11.5pt.
    const QString html =
        QStringLiteral("<div style=\"font-family:'%1';font-size:%2pt\">%3</div>")
            .arg(style.fontface.toHtmlEscaped())
            .arg(style.size / 2.0)
            .arg(body);
    return {lines.join(u'\n'), html};
}

// Reads the verse as a chapter of one, so its words come out as in a copied passage, without
// number or Strong's numbers. No value means the module has no text for the code; an empty string
// means the verse has no words.
std::optional<QString> VerseWordsAsCopied(const BibleModule& module, quint32 code)
{
    const std::optional<QString> stored = module.VerseText(code);
    if (!stored)
        return std::nullopt;
    const ChapterText chapter(RoleDocumentHeader(), {{code, *stored}});
    if (chapter.Verses().isEmpty())
        return QString();
    const ChapterVerse& verse = chapter.Verses().first();
    return PlainLine({{}, VersePieces(chapter.Document(), verse.start, verse.end, false)});
}

std::optional<VerseSpan> VersesOfSelection(const ChapterText& chapter, qint32 start, qint32 end)
{
    if (end <= start || chapter.Verses().isEmpty())
        return std::nullopt;
    // The ends are pulled in to the verses, so a selection may begin ahead of the first one. As
    // end is exclusive, end - 1 is the last selected character: selecting 10 to 31 leaves out a
    // verse that starts at 31.
    const ChapterVerse* first = chapter.VerseAt(std::max(start, chapter.Verses().first().start));
    const ChapterVerse* last = chapter.VerseAt(std::min(end - 1, chapter.Verses().last().end));
    // A selection wholly ahead of the first verse ends here, as its last character belongs to
    // none.
    if (first == nullptr || last == nullptr || last->code < first->code)
        return std::nullopt;
    return VerseSpan{first->code, last->code};
}
