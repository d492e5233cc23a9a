/*
 * Turns a selection in a chapter into a target, then colours or clears that target in the study
 * store. HighlightTargetOf fills either the words of one verse or a list of whole verses, and
 * Highlight and RemoveHighlight act on whichever is filled. Both do their writing inside
 * AsOneChange, so a target of many verses is not left half done.
 */
#include "core/study/highlighting.h"

#include "core/chapter/passagecopy.h"
#include "core/scripture/canon.h"
#include "core/study/studystore.h"

#include <limits>

namespace {

// The store keeps only verses of the canon; a chapter may show others.
bool IsKept(quint32 verseCode)
{
    return IsCanonVerse(DecodeVerseCode(verseCode));
}

// The word highlights of the verse, in the translation, that share a word
// with first..last.
QList<WordHighlight> WordHighlightsAmong(const StudyStore& store, quint32 verseCode,
                                         const QString& translation, qint32 first, qint32 last)
{
    const Reference verse = DecodeVerseCode(verseCode);
    QList<WordHighlight> found;
    for (const WordHighlight& highlight :
         store.MarksOfChapter(verse.book, verse.chapter, translation).wordHighlights) {
        // Two closed ranges overlap when each starts no later than the other ends: for 3..5, a
        // highlight on 5..8 matches and one on 6..8 does not.
        if (highlight.verseCode == verseCode && highlight.firstWord <= last
            && highlight.lastWord >= first)
            found.append(highlight);
    }
    return found;
}

} // namespace

HighlightTarget HighlightTargetOf(const ChapterText& chapter, qint32 start, qint32 end,
                                  quint32 activeVerse)
{
    const std::optional<VerseWords> words = WordsOfSelection(chapter, start, end);
    if (words && IsKept(words->verseCode))
        return {words, {}};
    HighlightTarget target;
    // The active verse is used only when there is no span. A span whose verses all lie outside the
    // canon leaves the target empty.
    if (const std::optional<VerseSpan> span = VersesOfSelection(chapter, start, end)) {
        for (const ChapterVerse& verse : chapter.Verses()) {
            if (verse.code >= span->first && verse.code <= span->last && IsKept(verse.code))
                target.verses.append(verse.code);
        }
    } else if (IsKept(activeVerse)) {
        target.verses.append(activeVerse);
    }
    return target;
}

void Highlight(StudyStore& store, const HighlightTarget& target, const QString& translation,
               HighlightColour colour)
{
    store.AsOneChange([&] {
        if (target.words) {
            WordHighlight words;
            words.verseCode = target.words->verseCode;
            words.translation = translation;
            words.firstWord = target.words->first;
            words.lastWord = target.words->last;
            words.colour = colour;
            store.SetWordHighlight(words);
        }
        for (const quint32 verse : target.verses)
            store.SetVerseHighlight(verse, colour);
    });
}

void RemoveHighlight(StudyStore& store, const HighlightTarget& target, const QString& translation)
{
    store.AsOneChange([&] {
        if (target.words) {
            // The matches are gathered in a list of their own first, so removing them from the
            // store does not disturb the loop.
            for (const WordHighlight& highlight :
                 WordHighlightsAmong(store, target.words->verseCode, translation,
                                     target.words->first, target.words->last))
                store.RemoveWordHighlight(highlight);
        }
        for (const quint32 verse : target.verses) {
            store.RemoveVerseHighlight(verse);
            // A range from 1 to the largest qint32 overlaps any highlight whose last word is 1 or
            // more, whatever the verse's length.
            for (const WordHighlight& highlight : WordHighlightsAmong(
                     store, verse, translation, 1, std::numeric_limits<qint32>::max()))
                store.RemoveWordHighlight(highlight);
        }
    });
}
