#pragma once

#include "core/scripture/canon.h"
#include "core/search/searchrequest.h"
#include "core/study/studybackups.h"
#include "core/study/studydatabase.h"
#include "core/study/studyitems.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A reader's bookmarks, notes and highlights in the study file
// (studydatabase.h). Every change is saved when its call returns; every
// failure is a StudyError that names the file and the reason, and leaves
// what was saved before as it was. Before the first change of a day, when
// the newest backup is a day old, the file is backed up (studybackups.h).
//
// Verse codes must name verses of the canon (IsCanonVerse); label names are
// trimmed and must not be empty. Callers check what comes from outside.
class StudyStore {
public:
    // Opens the file at `path` (DefaultStudyPath() in the reader); throws
    // StudyError as StudyDatabase::Open does.
    explicit StudyStore(const QString& path);

    [[nodiscard]] const QString& Path() const { return m_database.Path(); }
    // Empty when changes may be made; otherwise why none can be.
    [[nodiscard]] const QString& WriteRefusal() const { return m_database.WriteRefusal(); }

    // Bookmarks. Adding one that exists adds the labels it lacks.
    void AddBookmark(quint32 verseCode, const QStringList& labels = {});
    void RemoveBookmark(quint32 verseCode);
    // Removes the label from one bookmark, which stays.
    void RemoveBookmarkLabel(quint32 verseCode, const QString& label);
    [[nodiscard]] bool IsBookmarked(quint32 verseCode) const;
    // The labels of the verse's bookmark by name; none when it has none.
    [[nodiscard]] QStringList BookmarkLabels(quint32 verseCode) const;
    // Every bookmark, or those that carry `label`.
    [[nodiscard]] QList<Bookmark> Bookmarks(BookmarkOrder order,
                                            const std::optional<QString>& label = {}) const;
    // A rename to a name that exists joins the two labels.
    void RenameLabel(const QString& from, const QString& to);
    // The label goes; its bookmarks stay.
    void DeleteLabel(const QString& label);
    // By name, with the number of bookmarks that carry each.
    [[nodiscard]] QList<LabelCount> Labels() const;

    // Notes. Empty text deletes the verse's note.
    void SetNote(quint32 verseCode, const QString& text);
    // Empty when the verse has no note.
    [[nodiscard]] QString NoteText(quint32 verseCode) const;
    [[nodiscard]] QList<Note> Notes() const; // canonical order
    // The verses with a note, without reading the notes.
    [[nodiscard]] QList<quint32> NotedVerses() const; // canonical order
    // The verses whose notes the search finds, in canonical order.
    [[nodiscard]] QList<quint32> FindNotes(const SearchRequest& request) const;

    // Highlights.
    void SetVerseHighlight(quint32 verseCode, HighlightColour colour);
    void RemoveVerseHighlight(quint32 verseCode);
    // The same words of the same translation take the new colour.
    void SetWordHighlight(const WordHighlight& highlight);
    void RemoveWordHighlight(const WordHighlight& highlight);
    [[nodiscard]] QList<VerseHighlight> VerseHighlights() const; // canonical order
    [[nodiscard]] QList<WordHighlight> WordHighlights() const;   // canonical order

    // What a chapter view of `translation` shows, in one call.
    [[nodiscard]] StudyMarks MarksOfChapter(qint32 book, qint32 chapter,
                                              const QString& translation) const;
    [[nodiscard]] StudyCounts Counts() const { return CountItems(m_database); }

    // Runs `work`, a number of the changes above, as one change: all are
    // saved or none.
    template <typename Work> void AsOneChange(Work&& work)
    {
        BackUpWhenDue();
        m_database.Change(std::forward<Work>(work));
    }

    // An import: a backup of a study that holds anything, then `work` as one
    // change.
    template <typename Work> void ImportAsOneChange(Work&& work)
    {
        if (!Counts().Empty())
            BackUp();
        AsOneChange(std::forward<Work>(work));
    }

    // What an import does with an item from elsewhere, so that merging the
    // same items twice changes nothing the second time. A bookmark keeps the
    // earlier time and gains the labels; a highlight takes the colour made
    // later; a note that the other holds whole becomes the other, otherwise
    // the other is added after a blank line unless the note holds it.
    void MergeBookmark(const Bookmark& bookmark);
    void MergeNote(const Note& note);
    void MergeVerseHighlight(const VerseHighlight& highlight);
    void MergeWordHighlight(const WordHighlight& highlight);
    void AddLabel(const QString& label);

    // Backups: newest first.
    [[nodiscard]] QList<StudyBackup> Backups() const { return StudyBackups(Path()); }
    StudyBackup BackUp() { return MakeBackup(m_database); }
    // Replaces the study by that of `backup` after a backup of the current
    // one. Throws StudyError, the file unchanged, for a backup that is
    // damaged or not ours.
    void Restore(const StudyBackup& backup);

private:
    void BackUpWhenDue();
    // Binds the highlight to ?1..?6 of `sql` in the order of its columns.
    void WriteWordHighlight(const WordHighlight& highlight, const char* sql);
    [[nodiscard]] qint64 LabelId(const QString& label) const; // 0 when none
    [[nodiscard]] qint64 MakeLabel(const QString& label);

    StudyDatabase m_database;
    QDateTime m_backupCheckedAt;
};
