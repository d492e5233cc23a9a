#pragma once

#include "core/chapter/chaptertext.h"
#include "core/chapter/versewords.h"
#include "core/study/highlightcolour.h"

#include <QList>
#include <QString>

#include <optional>

class StudyStore;

// What Highlight and Remove Highlight act on in the chapter shown: some
// words of one verse, or whole verses.
struct HighlightTarget {
    std::optional<VerseWords> words;
    QList<quint32> verses; // when there are no words

    friend bool operator==(const HighlightTarget&, const HighlightTarget&) = default;
};

// A selection [start, end) that touches words of one verse gives those
// words; one that touches more than one verse gives every verse it touches,
// whole, as Copy takes them; one that touches only a verse's label gives
// that verse. Without a selection, or when it touches no verse, the active
// verse is the target. Only verses of the canon are targets.
[[nodiscard]] HighlightTarget HighlightTargetOf(const ChapterText& chapter, qint32 start,
                                                qint32 end, quint32 activeVerse);

// As one change: the words take the colour in the translation (a module
// code) they were chosen in, whole verses in every translation. Throws
// StudyError, nothing changed.
void Highlight(StudyStore& store, const HighlightTarget& target, const QString& translation,
               HighlightColour colour);

// As one change: a whole verse loses its highlight and the highlights of its
// words in the translation; words lose the highlights of the translation
// that share a word with them. Throws StudyError, nothing changed.
void RemoveHighlight(StudyStore& store, const HighlightTarget& target,
                     const QString& translation);
