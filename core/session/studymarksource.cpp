/*
 * Converts the study store's marks of a chapter into the form a reading session takes, and wraps
 * this in a callable that adds them to the marks its caller passes in.
 */
#include "core/session/studymarksource.h"

#include "core/errors/errorreport.h"
#include "core/study/studyerror.h"
#include "core/study/studystore.h"
#include "core/style/colourscheme.h"

static_assert(std::tuple_size_v<decltype(ColourSet::highlights)> == HighlightColourCount,
              "every colour of the study has a background in each scheme");

ChapterMarks ChapterMarksOf(const StudyMarks& study)
{
    ChapterMarks marks;
    marks.bookmarked = study.bookmarked;
    marks.noted = study.noted;
    for (const VerseHighlight& verse : study.verseHighlights)
        marks.highlights.append({verse.verseCode, qint32(verse.colour)});
    for (const WordHighlight& words : study.wordHighlights) {
        marks.highlights.append(
            {words.verseCode, qint32(words.colour), words.firstWord, words.lastWord});
    }
    return marks;
}

MarkSource StudyMarkSource(const StudyStore& store)
{
    // The store is captured by reference, so it must outlive the returned source.
    return [&store](const Reference& current, const QString& translation, ChapterMarks& marks) {
        try {
            // Read and converted whole before the first append, so a StudyError from the store
            // leaves the caller's marks as they were.
            const ChapterMarks study = ChapterMarksOf(
                store.MarksOfChapter(current.book, current.chapter, translation));
            marks.bookmarked.append(study.bookmarked);
            marks.noted.append(study.noted);
            marks.highlights.append(study.highlights);
        } catch (const StudyError& error) {
            ReportMessage(error.Message());
        }
    };
}
