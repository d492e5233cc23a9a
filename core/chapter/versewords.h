#pragma once

#include "core/chapter/chaptertext.h"

#include <QList>

#include <optional>

// The words of a verse as a highlight of some words counts them: the text
// behind the verse's label split at blanks and line breaks, each piece that
// holds a letter or a digit counted from 1, except a Strong's number
// ("<430>"), which belongs to the words before it. Punctuation stays with
// its word. The count is the translation's own, so a highlight of words
// names the translation it was made in.

// Where one word lies in the chapter's text: [start, end).
struct WordPlace {
    qint32 start = 0;
    qint32 end = 0;

    friend bool operator==(const WordPlace&, const WordPlace&) = default;
};

// Words first..last of one verse, counted from 1.
struct VerseWords {
    quint32 verseCode = 0;
    qint32 first = 1;
    qint32 last = 1;

    friend bool operator==(const VerseWords&, const VerseWords&) = default;
};

// Every word of the verse, in order.
[[nodiscard]] QList<WordPlace> WordPlaces(const ChapterText& chapter, const ChapterVerse& verse);

// The words a selection [start, end) touches, when they are words of one
// verse; nothing when it touches no word, or words of more than one verse.
[[nodiscard]] std::optional<VerseWords> WordsOfSelection(const ChapterText& chapter,
                                                         qint32 start, qint32 end);
