/*
 * Keeps the reader's bookmarks, labels, notes and highlights in the study database, found by verse
 * code. Edits run inside AsOneChange, also where one method calls another, so an edit of several
 * statements is one change. The Set methods overwrite what is there and stamp the present time;
 * the Merge methods keep the time they are given and combine it with the stored item, so that
 * merging the same item again changes nothing. Before the reader's changes, BackUpWhenDue decides
 * whether a backup is due, and Restore copies one back.
 */
#include "core/study/studystore.h"

#include "core/study/notesearch.h"

#include <QHash>
#include <QTimeZone>

#include <stdexcept>

namespace {

// A backup is made before the first change when the newest is this old.
constexpr qint64 BackupIntervalSeconds = 24 * 60 * 60;

qint64 Now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QDateTime TimeOf(qint64 milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds, QTimeZone::utc());
}

// The one rule for label names: " Grace " and "Grace" are the same label. A blank name is the
// caller's mistake and throws std::invalid_argument, not StudyError.
QString CheckedLabel(const QString& label)
{
    const QString trimmed = label.trimmed();
    if (trimmed.isEmpty())
        throw std::invalid_argument("a label needs a name");
    return trimmed;
}

// A number that stands for no colour reads as yellow, so one odd row does not make the whole list
// unreadable.
HighlightColour StoredColour(qint64 number)
{
    return HighlightColourNumbered(number).value_or(HighlightColour::Yellow);
}

// Reads columns by position, so a query passed here has to select VerseCode, Translation,
// FirstWord, LastWord, Colour and Created in this order.
WordHighlight WordHighlightAt(const StudyQuery& query)
{
    return {quint32(query.Integer(0)),      query.Text(1),
            qint32(query.Integer(2)),       qint32(query.Integer(3)),
            StoredColour(query.Integer(4)), TimeOf(query.Integer(5))};
}

QList<WordHighlight> ReadWordHighlights(StudyQuery& query)
{
    QList<WordHighlight> highlights;
    while (query.Next())
        highlights.append(WordHighlightAt(query));
    return highlights;
}

// Takes the verse code from the first column; the order is that of the query.
QList<quint32> ReadCodes(StudyQuery& query)
{
    QList<quint32> codes;
    while (query.Next())
        codes.append(quint32(query.Integer(0)));
    return codes;
}

// The note that holds both texts, each once.
QString MergedNoteText(const QString& ours, const QString& theirs)
{
    // Containment is what makes a repeated merge harmless: "x" merged with "y" is stored as "x", a
    // blank line and "y", which contains "y" when the same note comes again.
    if (ours.contains(theirs))
        return ours;
    if (theirs.contains(ours))
        return theirs;
    return ours + QStringLiteral("\n\n") + theirs;
}

} // namespace

StudyStore::StudyStore(const QString& path) : m_database(StudyDatabase::Open(path)) {}

void StudyStore::AddBookmark(quint32 verseCode, const QStringList& labels)
{
    // Merging keeps the earlier time, so adding a bookmark to a verse that has one leaves its time
    // alone and adds the labels to those it has.
    MergeBookmark({verseCode, QDateTime::currentDateTimeUtc(), labels});
}

void StudyStore::MergeBookmark(const Bookmark& bookmark)
{
    AsOneChange([&] {
        // An upsert keeps the row and its Id, which the label links refer to; INSERT OR REPLACE
        // would make a new row with another Id. The earlier time wins: stored 500 and given 300
        // leaves 300.
        StudyQuery(m_database, "INSERT INTO Bookmark(VerseCode, Created) VALUES(?1, ?2) "
                               "ON CONFLICT(VerseCode) DO UPDATE SET Created = "
                               "min(Created, excluded.Created)")
            .Bind(bookmark.verseCode)
            .Bind(bookmark.created.toMSecsSinceEpoch())
            .Run();
        for (const QString& label : bookmark.labels) {
            const qint64 labelId = MakeLabel(label);
            // The bookmark's Id is looked up by verse, which works whether the statement above
            // inserted a row or updated one. A link that exists already is ignored.
            StudyQuery(m_database, "INSERT OR IGNORE INTO BookmarkLabel(BookmarkId, LabelId) "
                                   "SELECT Id, ?2 FROM Bookmark WHERE VerseCode = ?1")
                .Bind(bookmark.verseCode)
                .Bind(labelId)
                .Run();
        }
    });
}

void StudyStore::RemoveBookmark(quint32 verseCode)
{
    AsOneChange([&] {
        // The links to labels are left to ON DELETE CASCADE in the schema. The labels themselves
        // stay, even if no bookmark uses them any more.
        StudyQuery(m_database, "DELETE FROM Bookmark WHERE VerseCode = ?1").Bind(verseCode).Run();
    });
}

void StudyStore::RemoveBookmarkLabel(quint32 verseCode, const QString& label)
{
    AsOneChange([&] {
        // LabelId gives 0 for an unknown name, which matches no link, so nothing is removed.
        StudyQuery(m_database, "DELETE FROM BookmarkLabel WHERE BookmarkId = (SELECT Id FROM "
                               "Bookmark WHERE VerseCode = ?1) AND LabelId = ?2")
            .Bind(verseCode)
            .Bind(LabelId(CheckedLabel(label)))
            .Run();
    });
}

bool StudyStore::IsBookmarked(quint32 verseCode) const
{
    return StudyQuery(m_database, "SELECT 1 FROM Bookmark WHERE VerseCode = ?1")
        .Bind(verseCode)
        .Next();
}

QStringList StudyStore::BookmarkLabels(quint32 verseCode) const
{
    StudyQuery query(m_database, "SELECT Name FROM Bookmark JOIN BookmarkLabel ON BookmarkId = "
                                 "Bookmark.Id JOIN Label ON Label.Id = LabelId WHERE VerseCode = "
                                 "?1 ORDER BY Name");
    query.Bind(verseCode);
    QStringList labels;
    while (query.Next())
        labels.append(query.Text(0));
    return labels;
}

QList<Bookmark> StudyStore::Bookmarks(BookmarkOrder order,
                                      const std::optional<QString>& label) const
{
    // The links are read in one query, sorted by name, and grouped by bookmark Id, which spares a
    // query for each bookmark. They are not filtered, so a bookmark found by one label still lists
    // its others.
    QHash<qint64, QStringList> labels;
    StudyQuery labelled(m_database, "SELECT BookmarkId, Name FROM BookmarkLabel JOIN Label ON "
                                    "Label.Id = LabelId ORDER BY Name");
    while (labelled.Next())
        labels[labelled.Integer(0)].append(labelled.Text(1));
    // In SQLite a parameter left unbound is NULL, so without a label the first condition holds for
    // each row and the list is complete. With newest first, bookmarks of the same time go by
    // descending Id, the one made last in front.
    const char* sql = order == BookmarkOrder::Canon
                          ? "SELECT Id, VerseCode, Created FROM Bookmark WHERE ?1 IS NULL OR Id IN "
                            "(SELECT BookmarkId FROM BookmarkLabel JOIN Label ON Label.Id = "
                            "LabelId WHERE Name = ?1) ORDER BY VerseCode"
                          : "SELECT Id, VerseCode, Created FROM Bookmark WHERE ?1 IS NULL OR Id IN "
                            "(SELECT BookmarkId FROM BookmarkLabel JOIN Label ON Label.Id = "
                            "LabelId WHERE Name = ?1) ORDER BY Created DESC, Id DESC";
    StudyQuery query(m_database, sql);
    if (label)
        query.Bind(label->trimmed());
    QList<Bookmark> bookmarks;
    while (query.Next())
        bookmarks.append(
            {quint32(query.Integer(1)), TimeOf(query.Integer(2)), labels.value(query.Integer(0))});
    return bookmarks;
}

void StudyStore::AddLabel(const QString& label)
{
    AsOneChange([&] { (void)MakeLabel(label); });
}

void StudyStore::RenameLabel(const QString& from, const QString& to)
{
    AsOneChange([&] {
        const qint64 fromId = LabelId(CheckedLabel(from));
        // The target may exist already, in which case the two labels become one.
        const qint64 toId = MakeLabel(to);
        // Without the test for equal Ids, renaming a label to its own name would delete it below.
        if (fromId == 0 || fromId == toId)
            return;
        // The links are copied to the target first, because deleting the old label drops its own.
        // A bookmark that has both labels keeps a single link to the target.
        StudyQuery(m_database, "INSERT OR IGNORE INTO BookmarkLabel(BookmarkId, LabelId) "
                               "SELECT BookmarkId, ?2 FROM BookmarkLabel WHERE LabelId = ?1")
            .Bind(fromId)
            .Bind(toId)
            .Run();
        StudyQuery(m_database, "DELETE FROM Label WHERE Id = ?1").Bind(fromId).Run();
    });
}

void StudyStore::DeleteLabel(const QString& label)
{
    AsOneChange([&] {
        StudyQuery(m_database, "DELETE FROM Label WHERE Name = ?1").Bind(CheckedLabel(label)).Run();
    });
}

QList<LabelCount> StudyStore::Labels() const
{
    // Counting in a subquery keeps labels without bookmarks in the list, with a count of 0.
    StudyQuery query(m_database, "SELECT Name, (SELECT count(*) FROM BookmarkLabel WHERE "
                                 "LabelId = Label.Id) FROM Label ORDER BY Name");
    QList<LabelCount> labels;
    while (query.Next())
        labels.append({query.Text(0), query.Integer(1)});
    return labels;
}

// Gives 0 when there is no such label; the Ids SQLite assigns here start at 1. The name is
// compared as given, so callers pass it through CheckedLabel first.
qint64 StudyStore::LabelId(const QString& label) const
{
    StudyQuery query(m_database, "SELECT Id FROM Label WHERE Name = ?1");
    query.Bind(label);
    return query.Next() ? query.Integer(0) : 0;
}

qint64 StudyStore::MakeLabel(const QString& label)
{
    const QString name = CheckedLabel(label);
    // Insert or ignore followed by a lookup gives the Id of a new and of an existing label alike.
    // Both steps need the trimmed name, or the lookup would miss the row.
    StudyQuery(m_database, "INSERT OR IGNORE INTO Label(Name) VALUES(?1)").Bind(name).Run();
    return LabelId(name);
}

void StudyStore::SetNote(quint32 verseCode, const QString& text)
{
    AsOneChange([&] {
        // Clearing the text removes the row, which lets NoteText use an empty string for "no
        // note".
        if (text.isEmpty()) {
            StudyQuery(m_database, "DELETE FROM Note WHERE VerseCode = ?1").Bind(verseCode).Run();
            return;
        }
        // Words is computed from the same text in the same statement; a note whose Words lagged
        // behind would be found by words it no longer has.
        StudyQuery(m_database, "INSERT OR REPLACE INTO Note(VerseCode, Text, Words, Modified) "
                               "VALUES(?1, ?2, ?3, ?4)")
            .Bind(verseCode)
            .Bind(text)
            .Bind(NoteSearchWords(text))
            .Bind(Now())
            .Run();
    });
}

void StudyStore::MergeNote(const Note& note)
{
    // An empty note adds nothing to what is there, so no change is begun for it.
    if (note.text.isEmpty())
        return;
    AsOneChange([&] {
        const QString ours = NoteText(note.verseCode);
        const QString merged = ours.isEmpty() ? note.text : MergedNoteText(ours, note.text);
        // When our text already holds theirs, the row is left alone, and Modified with it, even if
        // the incoming time is later.
        if (merged == ours)
            return;
        // The later time wins here, unlike for bookmarks: stored 200 and given 100 leaves 200.
        StudyQuery(m_database, "INSERT INTO Note(VerseCode, Text, Words, Modified) "
                               "VALUES(?1, ?2, ?3, ?4) ON CONFLICT(VerseCode) DO UPDATE SET "
                               "Text = excluded.Text, Words = excluded.Words, "
                               "Modified = max(Modified, excluded.Modified)")
            .Bind(note.verseCode)
            .Bind(merged)
            .Bind(NoteSearchWords(merged))
            .Bind(note.modified.toMSecsSinceEpoch())
            .Run();
    });
}

QString StudyStore::NoteText(quint32 verseCode) const
{
    StudyQuery query(m_database, "SELECT Text FROM Note WHERE VerseCode = ?1");
    query.Bind(verseCode);
    return query.Next() ? query.Text(0) : QString();
}

QList<Note> StudyStore::Notes() const
{
    StudyQuery query(m_database, "SELECT VerseCode, Text, Modified FROM Note ORDER BY VerseCode");
    QList<Note> notes;
    while (query.Next())
        notes.append({quint32(query.Integer(0)), query.Text(1), TimeOf(query.Integer(2))});
    return notes;
}

QList<quint32> StudyStore::NotedVerses() const
{
    StudyQuery query(m_database, "SELECT VerseCode FROM Note ORDER BY VerseCode");
    return ReadCodes(query);
}

QList<quint32> StudyStore::FindNotes(const SearchRequest& request) const
{
    const NoteSearchStatement statement = ComposeNoteSearch(request);
    StudyQuery query(m_database, statement.sql.constData());
    // Values fill the parameters in the order they are bound, so the composed SQL has to number
    // its bounds before its patterns.
    for (const qint64 bound : statement.bounds)
        query.Bind(bound);
    for (const QString& pattern : statement.patterns)
        query.Bind(pattern);
    return ReadCodes(query);
}

void StudyStore::SetVerseHighlight(quint32 verseCode, HighlightColour colour)
{
    AsOneChange([&] {
        // Replacing the row also renews Created, so a colour set now outranks an older one in a
        // later merge.
        StudyQuery(m_database, "INSERT OR REPLACE INTO VerseHighlight(VerseCode, Colour, Created) "
                               "VALUES(?1, ?2, ?3)")
            .Bind(verseCode)
            .Bind(qint64(colour))
            .Bind(Now())
            .Run();
    });
}

void StudyStore::MergeVerseHighlight(const VerseHighlight& highlight)
{
    AsOneChange([&] {
        // Only a strictly later highlight replaces the stored one: with 100 stored, 200 takes
        // over, while another 100 changes nothing even in a different colour.
        StudyQuery(m_database, "INSERT INTO VerseHighlight(VerseCode, Colour, Created) "
                               "VALUES(?1, ?2, ?3) ON CONFLICT(VerseCode) DO UPDATE SET "
                               "Colour = excluded.Colour, Created = excluded.Created "
                               "WHERE excluded.Created > Created")
            .Bind(highlight.verseCode)
            .Bind(qint64(highlight.colour))
            .Bind(highlight.created.toMSecsSinceEpoch())
            .Run();
    });
}

void StudyStore::RemoveVerseHighlight(quint32 verseCode)
{
    AsOneChange([&] {
        StudyQuery(m_database, "DELETE FROM VerseHighlight WHERE VerseCode = ?1")
            .Bind(verseCode)
            .Run();
    });
}

void StudyStore::SetWordHighlight(const WordHighlight& highlight)
{
    WordHighlight now = highlight;
    // The caller's own time is ignored, since setting a highlight means making it now.
    now.created = QDateTime::currentDateTimeUtc();
    WriteWordHighlight(now, "INSERT OR REPLACE INTO WordHighlight(VerseCode, Translation, "
                            "FirstWord, LastWord, Colour, Created) VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
}

void StudyStore::MergeWordHighlight(const WordHighlight& highlight)
{
    WriteWordHighlight(highlight, "INSERT INTO WordHighlight(VerseCode, Translation, FirstWord, "
                                  "LastWord, Colour, Created) VALUES(?1, ?2, ?3, ?4, ?5, ?6) "
                                  "ON CONFLICT DO UPDATE SET Colour = excluded.Colour, "
                                  "Created = excluded.Created WHERE excluded.Created > Created");
}

// Shared by setting and merging, which differ only in the SQL. That SQL has to take its six
// parameters in the order bound here. A row is identified by verse, translation and both word
// numbers, so words 1 to 3 and 2 to 4 are two highlights side by side.
void StudyStore::WriteWordHighlight(const WordHighlight& highlight, const char* sql)
{
    AsOneChange([&] {
        StudyQuery(m_database, sql)
            .Bind(highlight.verseCode)
            .Bind(highlight.translation)
            .Bind(highlight.firstWord)
            .Bind(highlight.lastWord)
            .Bind(qint64(highlight.colour))
            .Bind(highlight.created.toMSecsSinceEpoch())
            .Run();
    });
}

void StudyStore::RemoveWordHighlight(const WordHighlight& highlight)
{
    AsOneChange([&] {
        // Colour and time play no part in the match, but the range has to be exact: removing words
        // 2 to 3 leaves a highlight of words 1 to 4 as it is.
        StudyQuery(m_database, "DELETE FROM WordHighlight WHERE VerseCode = ?1 AND "
                               "Translation = ?2 AND FirstWord = ?3 AND LastWord = ?4")
            .Bind(highlight.verseCode)
            .Bind(highlight.translation)
            .Bind(highlight.firstWord)
            .Bind(highlight.lastWord)
            .Run();
    });
}

QList<VerseHighlight> StudyStore::VerseHighlights() const
{
    StudyQuery query(m_database,
                     "SELECT VerseCode, Colour, Created FROM VerseHighlight ORDER BY VerseCode");
    QList<VerseHighlight> highlights;
    while (query.Next())
        highlights.append(
            {quint32(query.Integer(0)), StoredColour(query.Integer(1)), TimeOf(query.Integer(2))});
    return highlights;
}

QList<WordHighlight> StudyStore::WordHighlights() const
{
    StudyQuery query(m_database, "SELECT VerseCode, Translation, FirstWord, LastWord, Colour, "
                                 "Created FROM WordHighlight ORDER BY VerseCode, Translation, "
                                 "FirstWord, LastWord");
    return ReadWordHighlights(query);
}

StudyMarks StudyStore::MarksOfChapter(qint32 book, qint32 chapter,
                                        const QString& translation) const
{
    // The range starts one below the code of verse 1 and BETWEEN includes both ends, so it spans
    // 1000 codes, up to that of verse 1 plus 998. The four queries below share it. The cast comes
    // before the subtraction, so that it is done in signed numbers.
    const qint64 first = qint64(EncodeVerseCode({book, chapter, 1})) - 1;
    const qint64 last = first + 999;
    StudyMarks marks;
    StudyQuery bookmarked(m_database, "SELECT VerseCode FROM Bookmark WHERE VerseCode BETWEEN ?1 "
                                      "AND ?2 ORDER BY VerseCode");
    marks.bookmarked = ReadCodes(bookmarked.Bind(first).Bind(last));
    StudyQuery noted(m_database, "SELECT VerseCode FROM Note WHERE VerseCode BETWEEN ?1 AND ?2 "
                                 "ORDER BY VerseCode");
    marks.noted = ReadCodes(noted.Bind(first).Bind(last));
    StudyQuery verses(m_database, "SELECT VerseCode, Colour, Created FROM VerseHighlight WHERE "
                                  "VerseCode BETWEEN ?1 AND ?2 ORDER BY VerseCode");
    verses.Bind(first).Bind(last);
    while (verses.Next())
        marks.verseHighlights.append({quint32(verses.Integer(0)), StoredColour(verses.Integer(1)),
                                      TimeOf(verses.Integer(2))});
    StudyQuery words(m_database, "SELECT VerseCode, Translation, FirstWord, LastWord, Colour, "
                                 "Created FROM WordHighlight WHERE VerseCode BETWEEN ?1 AND ?2 "
                                 "AND Translation = ?3 ORDER BY VerseCode, FirstWord, LastWord");
    marks.wordHighlights = ReadWordHighlights(words.Bind(first).Bind(last).Bind(translation));
    return marks;
}

void StudyStore::BackUpWhenDue()
{
    // Inside a transaction a change is already under way, and a copy made now would not be the
    // state before it. A study that cannot be written will not change, so it needs no backup
    // either.
    if (m_database.InTransaction() || !WriteRefusal().isEmpty())
        return;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Remembering the last check spares listing the backups at every change. The time is invalid
    // until the first check, so that one goes through.
    if (m_backupCheckedAt.isValid() && m_backupCheckedAt.secsTo(now) < BackupIntervalSeconds)
        return;
    const QList<StudyBackup> backups = Backups();
    // The first backup in the list is taken as the newest, after the test for an empty list. An
    // age of 86399 seconds is not yet due, 86400 is.
    const bool due = backups.isEmpty() || backups.first().made.secsTo(now) >= BackupIntervalSeconds;
    if (due && !Counts().Empty())
        BackUp();
    // Set last, so that if making the backup throws, the next change tries again.
    m_backupCheckedAt = now;
}

void StudyStore::Restore(const StudyBackup& backup)
{
    // The backup is opened before anything else, so one that cannot be opened leaves the study as
    // it was.
    const StudyDatabase source = StudyDatabase::OpenCopy(backup.path);
    if (!WriteRefusal().isEmpty())
        throw StudyError(Path(), WriteRefusal());
    // The present study is backed up before it is overwritten, so a restore can itself be taken
    // back. Old backups are pruned only after the copy, when the one being restored has been read.
    MakeBackup(m_database, false);
    CopyStudy(source, m_database);
    PruneBackups(Path());
}
