#pragma once

#include "core/study/studystore.h"

#include "fuzz/fuzzcheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// What the study fuzz targets compare: everything a store holds.
struct StudyContents {
    QList<Bookmark> bookmarks;
    QList<Note> notes;
    QList<VerseHighlight> highlights;
    QList<WordHighlight> words;
    QList<LabelCount> labels;

    friend bool operator==(const StudyContents&, const StudyContents&) = default;
};

inline StudyContents Contents(const StudyStore& store)
{
    return {store.Bookmarks(BookmarkOrder::Canon), store.Notes(), store.VerseHighlights(),
            store.WordHighlights(), store.Labels()};
}

// A fresh study file for each input, so one input cannot hide another's
// items.
inline QString FreshStudy(const QTemporaryDir& folder, const char* name)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile::remove(path);
    QDir(folder.filePath(QStringLiteral("backups"))).removeRecursively();
    return path;
}

// What a refused import promises: it names the file with its problem and
// changes nothing.
inline void CheckRefusal(const StudyError& error, const StudyStore& store, const QString& source)
{
    FuzzCheck(error.Message().startsWith(QStringLiteral("'%1' cannot be imported: ").arg(source)),
              "a file that cannot be imported is named with its problem");
    FuzzCheck(store.Counts().Empty(), "a file that cannot be imported changes nothing");
}
