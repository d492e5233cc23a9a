#pragma once

#include "core/study/highlightcolour.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// What a reader keeps of their own. Each item belongs to a verse of the
// canon by its verse code (canon.h), not to a translation, so it shows in
// every translation that has the verse, and stays when none installed has
// it. Only a highlight of some words names the translation it was made in.

struct Bookmark {
    quint32 verseCode = 0;
    QDateTime created;
    QStringList labels; // by name

    friend bool operator==(const Bookmark&, const Bookmark&) = default;
};

// One per verse; plain text with line breaks.
struct Note {
    quint32 verseCode = 0;
    QString text;
    QDateTime modified;

    friend bool operator==(const Note&, const Note&) = default;
};

struct VerseHighlight {
    quint32 verseCode = 0;
    HighlightColour colour = HighlightColour::Yellow;
    QDateTime created;

    friend bool operator==(const VerseHighlight&, const VerseHighlight&) = default;
};

// Words firstWord..lastWord of the verse, counted from 1 as the words of
// the verse's text in that translation.
struct WordHighlight {
    quint32 verseCode = 0;
    QString translation; // module code
    qint32 firstWord = 1;
    qint32 lastWord = 1;
    HighlightColour colour = HighlightColour::Yellow;
    QDateTime created;

    friend bool operator==(const WordHighlight&, const WordHighlight&) = default;
};

// What a chapter view shows of the study, in one call; each list in verse
// order, word highlights only of the translation shown.
struct StudyMarks {
    QList<quint32> bookmarked;
    QList<quint32> noted;
    QList<VerseHighlight> verseHighlights;
    QList<WordHighlight> wordHighlights;
};

struct LabelCount {
    QString name;
    qint64 bookmarks = 0;

    friend bool operator==(const LabelCount&, const LabelCount&) = default;
};

enum class BookmarkOrder {
    Canon,
    NewestFirst,
};
