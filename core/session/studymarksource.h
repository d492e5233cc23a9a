#pragma once

#include "core/session/readingsession.h"

class StudyStore;
struct StudyMarks;

// The reader's bookmarks, notes and highlights of a chapter as the chapter
// shows them: word highlights only of the translation shown, every verse
// highlight before the word highlights, which lie over it.
[[nodiscard]] ChapterMarks ChapterMarksOf(const StudyMarks& study);

// The study file as a mark source. The marks are read from the file each
// time a chapter is shown, so a change another reader made to the same
// file shows when this one next shows that chapter. A file that cannot be
// read says why (ReportMessage) and the chapter is shown without them.
[[nodiscard]] MarkSource StudyMarkSource(const StudyStore& store);
