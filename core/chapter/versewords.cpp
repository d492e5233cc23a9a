/*
 * Splits verses into counted words and maps a selection in the chapter's text to a range of those
 * counts. WordsOfSelection passes over verses outside the selection and asks WordPlaces for the
 * words of the others. A word's number is its index in that list plus 1.
 */
#include "core/chapter/versewords.h"

#include <algorithm>

namespace {

bool IsBlank(QChar c)
{
    return c.isSpace() || c == QChar::LineSeparator;
}

bool IsCountedWord(QStringView piece)
{
    if (piece.startsWith(u'<'))
        return false;
    return std::any_of(piece.begin(), piece.end(),
                       [](QChar c) { return c.isLetter() || c.isDigit(); });
}

} // namespace

QList<WordPlace> WordPlaces(const ChapterText& chapter, const ChapterVerse& verse)
{
    const QString& text = chapter.Text();
    QList<WordPlace> words;
    // With "God <430> said" starting at labelEnd 2, the result is {2, 5} and {12, 16}: the number
    // is skipped and "said" is word 2.
    qint32 at = verse.labelEnd;
    while (at < verse.end) {
        while (at < verse.end && IsBlank(text[at]))
            ++at;
        const qint32 start = at;
        while (at < verse.end && !IsBlank(text[at]))
            ++at;
        if (at > start && IsCountedWord(QStringView(text).sliced(start, at - start)))
            words.append({start, at});
    }
    return words;
}

std::optional<VerseWords> WordsOfSelection(const ChapterText& chapter, qint32 start, qint32 end)
{
    std::optional<VerseWords> touched;
    for (const ChapterVerse& verse : chapter.Verses()) {
        if (verse.end <= start || verse.start >= end)
            continue;
        const QList<WordPlace> words = WordPlaces(chapter, verse);
        for (qint32 index = 0; index < words.size(); ++index) {
            // Meeting at an edge is not enough: a selection [9, 12) misses a word [5, 9). An empty
            // selection strictly inside a word still finds it.
            if (words[index].end <= start || words[index].start >= end)
                continue;
            // Only words decide this, so a selection that runs on into the next verse's label
            // alone still yields the first verse.
            if (touched && touched->verseCode != verse.code)
                return std::nullopt;
            if (!touched)
                touched = VerseWords{verse.code, index + 1, index + 1};
            touched->last = index + 1;
        }
    }
    return touched;
}
