#include "core/chapter/versemarks.h"

namespace {

std::optional<qint32> MarkTerm(ChapterText& chapter, const ChapterVerse& verse, const QString& term,
                               ColourValue colour)
{
    std::optional<qint32> lastEnd;
    if (term.isEmpty())
        return lastEnd;
    const QStringView text = QStringView(chapter.Text()).first(verse.end);
    // A match at position 0 ends the scan like a miss, as it always has: only
    // the very first verse of a chapter could hold one, and there it is the
    // label.
    for (qsizetype found = text.indexOf(term, verse.start, Qt::CaseInsensitive); found > 0;
         found = text.indexOf(term, found + term.size(), Qt::CaseInsensitive)) {
        const auto end = qint32(found + term.size());
        chapter.Format(qint32(found), end, [colour](CharacterFormat& format) {
            format.bold = true;
            format.colour = colour;
        });
        lastEnd = end;
    }
    return lastEnd;
}

} // namespace

bool ColourLabel(ChapterText& chapter, const ChapterVerse& verse, ColourValue colour)
{
    if (!verse.HasLabel())
        return false;
    chapter.Format(verse.start, verse.labelEnd,
                   [colour](CharacterFormat& format) { format.colour = colour; });
    return true;
}

std::optional<qint32> MarkSearchTerms(ChapterText& chapter, const ChapterVerse& verse,
                                      std::span<const QString> terms, ColourValue colour)
{
    const QStringView verseText =
        QStringView(chapter.Text()).sliced(verse.start, verse.end - verse.start);
    std::optional<qint32> lastEnd;
    const auto mark = [&](const QString& term) {
        if (const std::optional<qint32> end = MarkTerm(chapter, verse, term, colour))
            lastEnd = end;
    };
    for (const QString& term : terms) {
        if (term.contains(u' ') && !verseText.contains(term, Qt::CaseInsensitive)) {
            for (const QString& word : term.split(u' ', Qt::SkipEmptyParts))
                mark(word);
        } else {
            mark(term);
        }
    }
    return lastEnd;
}

qint32 MarkActiveVerse(ChapterText& chapter, const ActiveVerseMarks& marks,
                       const StyleSheet& style)
{
    const ChapterVerse* found = chapter.FindVerse(marks.code);
    if (found == nullptr)
        return 0;
    const ChapterVerse verse = *found;
    qint32 inView = 0;
    if (marks.background) {
        chapter.Format(verse.start, verse.end,
                       [&style](CharacterFormat& format) { format.background = style.HighLight; });
        inView = verse.end;
    }
    if (ColourLabel(chapter, verse, style.ActiveVerse))
        inView = verse.labelEnd;
    if (const auto lastMark =
            MarkSearchTerms(chapter, verse, marks.searchTerms, style.SearchHighLight))
        inView = *lastMark;
    return inView;
}
