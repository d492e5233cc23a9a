/*
 * Carries out label decisions in a fixed order, renames first, because the verse's labels are
 * given by their new names.
 */
#include "core/study/labelchanges.h"

#include "core/study/studystore.h"

void ApplyLabelChanges(StudyStore& store, quint32 verseCode, const LabelChanges& changes)
{
    store.AsOneChange([&] {
        for (const auto& [from, to] : changes.renamed) {
            if (!to.trimmed().isEmpty())
                store.RenameLabel(from, to);
        }
        for (const QString& label : changes.deleted)
            store.DeleteLabel(label);
        if (!store.IsBookmarked(verseCode) && changes.verseLabels.isEmpty())
            return;
        // If the bookmark has A and B and is to have B and C, this loop drops A, and AddBookmark
        // is given B and C.
        for (const QString& label : store.BookmarkLabels(verseCode)) {
            if (!changes.verseLabels.contains(label))
                store.RemoveBookmarkLabel(verseCode, label);
        }
        store.AddBookmark(verseCode, changes.verseLabels);
    });
}
