#pragma once

#include "core/study/studybackups.h"

#include <QByteArray>
#include <QString>

class StudyStore;

// The study as one JSON document, for moving it to another machine or
// program and back:
//
//   {"format": "versora-study", "version": 1, "exported": TIME,
//    "labels": [NAME, ...],
//    "bookmarks": [{"reference": "John.3.16", "created": TIME, "labels": [NAME, ...]}],
//    "notes": [{"reference": ..., "text": ..., "modified": TIME}],
//    "highlights": [{"reference": ..., "colour": "yellow", "created": TIME}],
//    "wordHighlights": [{"reference": ..., "translation": "KJV", "firstWord": 3,
//                        "lastWord": 5, "colour": ..., "created": TIME}]}
//
// References in OSIS form (osisreference.h), times in ISO 8601 UTC with
// milliseconds, colours by name (highlightcolour.h).

inline constexpr QStringView StudyExportFormat = u"versora-study";
inline constexpr int StudyExportVersion = 1;

[[nodiscard]] QByteArray ExportStudy(const StudyStore& store);

// Merges the items of an export into the store (StudyStore's Merge rules),
// after a backup of a store that holds anything, as one change, so that
// importing the same document twice is importing it once. A document that
// is not such an export, or has an item it cannot read, changes nothing:
// StudyError names `source` and the first problem. Returns the counts of
// the document's items.
StudyCounts ImportStudy(StudyStore& store, const QByteArray& document, const QString& source);
