#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class StudyStore;

// What a person decides in the Labels dialog for the active verse: labels
// renamed and deleted everywhere, and the labels the verse's bookmark is to
// carry, by their new names.
struct LabelChanges {
    QList<std::pair<QString, QString>> renamed; // from, to; in the order made
    QStringList deleted;
    QStringList verseLabels;

    friend bool operator==(const LabelChanges&, const LabelChanges&) = default;
};

// Renames (a rename to a name in use joins the two, one to a blank name is
// none), then deletes (the bookmarks stay), then gives the verse's bookmark
// exactly `verseLabels`: a verse without a bookmark gets one only when it is
// to carry a label. All as one change; throws StudyError, nothing changed.
void ApplyLabelChanges(StudyStore& store, quint32 verseCode, const LabelChanges& changes);
