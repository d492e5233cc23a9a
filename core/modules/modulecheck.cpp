/*
 * Examines one module file and gathers what is wrong with it as sentences for the user.
 * CheckModuleFile opens the file and hands it to CheckContent, which looks at the module's
 * information first and then at the tables its kind calls for. A table's columns are compared
 * before its rows are read, because the row checks name those columns in their SQL. The row checks
 * walk their statements through ForEachRow and report through RowProblems, which keeps the list
 * short. All of them append to the same report, and a ModuleError ends the check but leaves the
 * earlier findings in it.
 */
#include "core/modules/modulecheck.h"

#include "core/modules/moduledatabase.h"
#include "core/modules/passwordverifier.h"
#include "core/scripture/canon.h"
#include "core/scripture/canonsequence.h"
#include "core/search/wordindex.h"

#include <QHash>

#include <functional>
#include <limits>
#include <span>

namespace {

// Row faults tend to come in thousands (one missing verse shifts every code
// after it); the first few say what is wrong, a count says how much.
class RowProblems {
public:
    // Holds a reference to the list and a view of the table's name, so both must outlive this
    // object. Problems go straight into the caller's list, and the name is used only in the
    // closing count.
    RowProblems(QStringList& problems, QStringView table) : m_problems(problems), m_table(table) {}
    RowProblems(const RowProblems&) = delete;
    RowProblems& operator=(const RowProblems&) = delete;

    void Add(const QString& problem)
    {
        // Counts every problem, listed or not, since Finish needs the full number. The count is
        // compared before it grows, so exactly ReportedRowProblems of them are listed.
        if (m_count++ < ReportedRowProblems)
            m_problems << problem;
    }

    // Sums up the problems not listed.
    void Finish()
    {
        // To be called once, after the last Add; nothing calls it on destruction. If the limit
        // were 5, 12 problems would give five sentences and then "7 more problems like these"; 5
        // or fewer would add nothing.
        if (m_count > ReportedRowProblems)
            m_problems << QStringLiteral("%1 more problems like these in %2.")
                              .arg(m_count - ReportedRowProblems)
                              .arg(m_table);
    }

private:
    QStringList& m_problems;
    QStringView m_table;
    qint64 m_count = 0;
};

QString DescribeCode(qint64 code)
{
    // The cast wraps for a code outside 32 bits, but the decoded reference is used only after the
    // range test below has passed. A code that names no verse of the canon is shown as the bare
    // number.
    const Reference reference = DecodeVerseCode(quint32(code));
    if (code < 0 || code > qint64(std::numeric_limits<quint32>::max()) || !IsCanonVerse(reference))
        return QString::number(code);
    return QStringLiteral("%1 (%2)").arg(code).arg(ReferenceLabel(reference));
}

void ForEachRow(const ModuleDatabase& database, const QString& sql,
                const std::function<void(sqlite3_stmt*)>& visit)
{
    // The visitor is called with the statement standing on a row and must not step it. Pointers to
    // column data hold only until the next step, so whatever a visitor keeps has to be copied.
    const SqliteStatement statement = database.Prepare(sql);
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(statement.get())) == SQLITE_ROW)
        visit(statement.get());
    // Only SQLITE_DONE means that all rows were read. Any other result goes to ThrowSqliteError,
    // so a read broken off halfway is not mistaken for a table with fewer rows.
    if (stepped != SQLITE_DONE)
        database.ThrowSqliteError(stepped);
}

QString ColumnList(const QList<TableColumn>& columns)
{
    // Gives the form used in the message about wrong columns, for example "Code INTEGER, Text
    // TEXT".
    QStringList shown;
    for (const TableColumn& column : columns)
        shown << column.name + u' ' + column.type;
    return shown.join(QStringLiteral(", "));
}

bool HasColumns(const ModuleDatabase& database, QStringView table,
                std::span<const ColumnShape> expected, QStringList& problems)
{
    // A table without columns is taken to be missing. In either case of failure the problem is
    // added here, so a caller only has to skip the checks that would read the table.
    const QList<TableColumn> columns = database.Columns(table.toString());
    if (columns.isEmpty()) {
        problems << QStringLiteral("Table %1 is missing.").arg(table);
        return false;
    }
    QList<TableColumn> wanted;
    for (const ColumnShape& shape : expected)
        wanted.append({shape.name.toString(), shape.type.toString()});
    // The sizes are compared first, which keeps wanted[i] in range. Columns must stand in the
    // expected order with exactly the expected names, while types may differ in case: "integer"
    // equals "INTEGER". The loop stops at the first mismatch, since the message shows both lists
    // whole.
    bool same = columns.size() == wanted.size();
    for (qsizetype i = 0; same && i < columns.size(); ++i)
        same = columns[i].name == wanted[i].name
               && columns[i].type.compare(wanted[i].type, Qt::CaseInsensitive) == 0;
    if (!same)
        problems << QStringLiteral("Table %1 has the columns (%2), not (%3).")
                        .arg(table, ColumnList(columns), ColumnList(wanted));
    return same;
}

void CheckBibleTable(const ModuleDatabase& database, ModuleCheckReport& report)
{
    // The canon's codes are in the order the rows must have, so row n is held against canon[n -
    // 1].
    const std::vector<quint32>& canon = CanonVerseCodes();
    RowProblems problems(report.problems, BibleTableName);
    qint64 row = 0;
    ForEachRow(database,
               QStringLiteral("SELECT rowid, Code, typeof(Code), typeof(Text) FROM BibleTable "
                              "ORDER BY rowid"),
               [&](sqlite3_stmt* statement) {
                   ++row;
                   const qint64 rowid = sqlite3_column_int64(statement, 0);
                   const qint64 code = sqlite3_column_int64(statement, 1);
                   // The rows are counted separately from their rowids, which must run 1, 2, 3
                   // without a gap. With rowids 1, 2, 4 the third row is reported as having the
                   // rowid 4.
                   if (rowid != row)
                       problems.Add(QStringLiteral("Row %1 of BibleTable has the rowid %2.")
                                        .arg(row)
                                        .arg(rowid));
                   // SQLite would convert a Code stored as text to a number when it is read as
                   // one, so the stored type is asked for with typeof. A wrong type is reported
                   // alone, without comparing the converted value with the canon. Rows beyond the
                   // end of the canon have nothing to be compared with; the row count below
                   // reports them.
                   if (SqliteColumnText(statement, 2) != u"integer")
                       problems.Add(QStringLiteral("Row %1 of BibleTable has a Code that is not "
                                                   "an integer.")
                                        .arg(row));
                   else if (row <= qint64(canon.size()) && code != canon[size_t(row - 1)])
                       problems.Add(QStringLiteral("Row %1 of BibleTable holds %2 where the "
                                                   "canon has %3.")
                                        .arg(row)
                                        .arg(DescribeCode(code), DescribeCode(canon[size_t(row - 1)])));
                   if (SqliteColumnText(statement, 3) != u"text")
                       problems.Add(QStringLiteral("Row %1 of BibleTable has a Text that is not "
                                                   "text.")
                                        .arg(row));
               });
    problems.Finish();
    // Set from the counter once every row has been visited, so the report gives the number found,
    // not the number a Bible should have.
    report.rows = row;
    if (row != TotalVerseCount)
        report.problems << QStringLiteral("BibleTable has %1 rows; a Bible has %2.")
                               .arg(row)
                               .arg(TotalVerseCount);
}

void CheckSearchText(const ModuleDatabase& database, ModuleCheckReport& report)
{
    const std::vector<quint32>& canon = CanonVerseCodes();
    RowProblems problems(report.problems, SearchTextTableName);
    qint64 row = 0;
    ForEachRow(database, QStringLiteral("SELECT Code, typeof(Words) FROM SearchText ORDER BY Code"),
               [&](sqlite3_stmt* statement) {
                   // Counts positions in the order of Code, not rowids, so the rows may be stored
                   // in any order. If the canon's fifth code is missing, the fifth row holds the
                   // sixth code, and it and the rows after it are reported as shifted; a repeated
                   // code shifts them the other way.
                   ++row;
                   const qint64 code = sqlite3_column_int64(statement, 0);
                   if (row <= qint64(canon.size()) && code != canon[size_t(row - 1)])
                       problems.Add(QStringLiteral("SearchText holds %1 where the canon has %2.")
                                        .arg(DescribeCode(code),
                                             DescribeCode(canon[size_t(row - 1)])));
                   if (SqliteColumnText(statement, 1) != u"text")
                       problems.Add(QStringLiteral("SearchText has Words for %1 that are not "
                                                   "text.")
                                        .arg(DescribeCode(code)));
               });
    problems.Finish();
    // Needed besides the comparison above: if only the last verses are missing, every row present
    // still matches the canon, and the count alone shows the loss.
    if (row != TotalVerseCount)
        report.problems << QStringLiteral("SearchText has %1 rows; a Bible has %2.")
                               .arg(row)
                               .arg(TotalVerseCount);
}

// The first word where the two part; words alike but spaced otherwise still
// mislead a search that looks for " word ".
QString FirstDifference(const QString& stored, const QString& wanted)
{
    const QStringList storedWords = stored.split(u' ', Qt::SkipEmptyParts);
    const QStringList wantedWords = wanted.split(u' ', Qt::SkipEmptyParts);
    qsizetype i = 0;
    // Stops at the first unequal pair or at the end of the shorter list, so i can equal the size
    // of one list while the other still has words.
    while (i < storedWords.size() && i < wantedWords.size() && storedWords[i] == wantedWords[i])
        ++i;
    // The caller passes only texts that differ, so when all the words agree the difference must
    // lie in the blanks, which splitting has dropped.
    if (i == storedWords.size() && i == wantedWords.size())
        return QStringLiteral("the words are spaced otherwise");
    // Puts "nothing" where one side has run out of words. Stored "in the" against wanted "in the
    // beginning" leaves i at 2 and gives: word 3 is nothing where the text has "beginning".
    const auto wordAt = [i](const QStringList& words) {
        return i < words.size() ? u'"' + words[i] + u'"' : QStringLiteral("nothing");
    };
    return QStringLiteral("word %1 is %2 where the text has %3")
        .arg(i + 1)
        .arg(wordAt(storedWords), wordAt(wantedWords));
}

// A search finds a verse by its SearchText words, so words left from another
// text find verses that do not say them and miss those that do.
void CheckVerseWords(const ModuleDatabase& database, VerseWordsRule verseWords,
                     ModuleCheckReport& report)
{
    RowProblems problems(report.problems, SearchTextTableName);
    // The join passes over a verse found in only one of the tables, and the typeof conditions pass
    // over values that are not text. CheckBibleTable and CheckSearchText report such rows, so here
    // they would only be named twice.
    ForEachRow(database,
               QStringLiteral("SELECT SearchText.Code, SearchText.Words, BibleTable.Text "
                              "FROM SearchText JOIN BibleTable ON BibleTable.Code = SearchText.Code "
                              "WHERE typeof(SearchText.Words) = 'text' "
                              "AND typeof(BibleTable.Text) = 'text' ORDER BY SearchText.Code"),
               [&](sqlite3_stmt* statement) {
                   const QString stored = SqliteColumnText(statement, 1);
                   const QString wanted = verseWords(SqliteColumnText(statement, 2));
                   // Compared as whole strings, blanks included; FirstDifference is worked out
                   // only for verses that fail.
                   if (stored != wanted)
                       problems.Add(QStringLiteral("SearchText has other words for %1 than its "
                                                   "text: %2.")
                                        .arg(DescribeCode(sqlite3_column_int64(statement, 0)),
                                             FirstDifference(stored, wanted)));
               });
    problems.Finish();
}

QByteArray ColumnBytes(sqlite3_stmt* statement, int column)
{
    // Copies the bytes, since SQLite's pointer does not outlast the next step. The explicit length
    // keeps zero bytes inside the data. For a NULL or empty value the length is 0 and the result
    // is an empty array.
    return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                      sqlite3_column_bytes(statement, column));
}

QString IndexedWord(const QByteArray& wordList, qint64 offset)
{
    // Offsets count bytes of the UTF-8 list, so the word is cut out before it is decoded. In "and
    // god" the offset 0 finds the blank at 3 and gives "and"; the offset 4 finds no blank, and the
    // length -1 takes everything to the end: "god".
    const qsizetype end = wordList.indexOf(' ', offset);
    return QString::fromUtf8(wordList.mid(offset, end < 0 ? -1 : end - offset));
}

void CheckWordVerses(const ModuleDatabase& database, const WordIndexContent& wanted,
                     ModuleCheckReport& report)
{
    // Keyed by the word's offset in the word list. The stored offsets can be compared with the
    // wanted ones only because CheckWordIndex has already found the two lists identical.
    QHash<qint64, WordIndexEntry> stored;
    RowProblems problems(report.problems, SearchWordVersesTableName);
    ForEachRow(database, QStringLiteral("SELECT Offset, Verses, Positions FROM SearchWordVerses"),
               [&](sqlite3_stmt* statement) {
                   const qint64 offset = sqlite3_column_int64(statement, 0);
                   stored.insert(offset, {offset, ColumnBytes(statement, 1), ColumnBytes(statement, 2)});
               });
    for (const WordIndexEntry& entry : wanted.entries) {
        const auto found = stored.constFind(entry.offset);
        // A word without a row and a word whose row has other bytes give the same problem. The
        // test for the end must come first, since the iterator may be read only when something was
        // found.
        if (found == stored.constEnd() || *found != entry)
            problems.Add(QStringLiteral("SearchWordVerses has other verses or places for the "
                                        "word \"%1\" than SearchText.")
                             .arg(IndexedWord(wanted.wordList, entry.offset)));
    }
    // Finds rows for offsets at which no word begins. Comparing the sizes is enough: if there is
    // such a row and the sizes do not show it, some word must lack its own row, and the loop above
    // has reported that one.
    if (stored.size() > wanted.entries.size())
        problems.Add(QStringLiteral("SearchWordVerses has %1 rows for the %2 words of SearchText.")
                         .arg(stored.size())
                         .arg(wanted.entries.size()));
    problems.Finish();
}

// A search answers from the index whenever the module has one, so an index
// that is not the one SearchText's words give finds other verses than the
// words do. Checked only when the words are sound: else their fault is the
// one to mend, and mending it makes the index again.
void CheckWordIndex(const ModuleDatabase& database, ModuleCheckReport& report)
{
    // Both tables are needed, since one lists the words and the other refers to them by offset.
    // Without them there is nothing to compare, so the check ends with this one problem.
    if (!database.HasTable(SearchWordListTableName.toString())
        || !database.HasTable(SearchWordVersesTableName.toString())) {
        report.problems << QStringLiteral("It has no word index: import it again (versora-tool "
                                          "import) so that a search need not read every verse.");
        return;
    }
    // Makes the index again in memory from the stored words, to serve as the measure for the
    // stored one.
    WordIndexBuilder builder;
    ForEachRow(database, QStringLiteral("SELECT Code, Words FROM SearchText"),
               [&](sqlite3_stmt* statement) {
                   // The cast to 32 bits loses nothing here: CheckContent calls this check only
                   // after CheckSearchText has found no problem with the codes.
                   builder.AddVerse(quint32(sqlite3_column_int64(statement, 0)),
                                    SqliteColumnText(statement, 1));
               });
    const WordIndexContent wanted = builder.Content();
    QList<QByteArray> lists;
    ForEachRow(database, QStringLiteral("SELECT Words FROM SearchWordList"),
               [&](sqlite3_stmt* statement) {
                   lists.append(ColumnBytes(statement, 0));
               });
    // Comparing with a list of one element asks two things at once: that the table has exactly one
    // row, and that its bytes are the wanted ones. The check ends here on a difference, because
    // every offset after the first changed word could be wrong, and CheckWordVerses would report
    // words that are not at fault.
    if (lists != QList<QByteArray>{wanted.wordList}) {
        report.problems << QStringLiteral("SearchWordList does not list the words of SearchText: "
                                          "import it again (versora-tool import).");
        return;
    }
    CheckWordVerses(database, wanted, report);
}

// The importer writes the keys in their order; a key out of it is an entry
// that moved, and a look-up would show it under another headword or number.
// The comparison is the column's own: NOCASE text for a dictionary, numbers
// for a lexicon.
void CheckKeyOrder(const ModuleDatabase& database, ModuleCheckReport& report)
{
    RowProblems problems(report.problems, DictionaryTableName);
    // LAG gives each row the key of the row before it. It stands in an inner query because SQL
    // does not allow a window function in WHERE. The first row's previous key is NULL, so its
    // comparison is not true and the row is left out. With the keys 3, 5, 4, 4 the third row is
    // reported as 4 after 5 and the fourth as repeating 4.
    ForEachRow(database,
               QStringLiteral("SELECT position, Code, previous, Code = previous FROM "
                              "(SELECT rowid AS position, Code, "
                              "LAG(Code) OVER (ORDER BY rowid) AS previous FROM DictionaryTable) "
                              "WHERE Code <= previous ORDER BY position"),
               [&](sqlite3_stmt* statement) {
                   const qint64 row = sqlite3_column_int64(statement, 0);
                   const QString key = SqliteColumnText(statement, 1);
                   // The fourth column is the result of Code = previous, worked out by SQLite so
                   // that equality follows the same rule as the order. In a dictionary "Abel"
                   // after "ABEL" is therefore a repetition.
                   if (sqlite3_column_int(statement, 3) != 0)
                       problems.Add(QStringLiteral("Row %1 of DictionaryTable repeats the key %2.")
                                        .arg(row)
                                        .arg(key));
                   else
                       problems.Add(QStringLiteral("Row %1 of DictionaryTable has the key %2 "
                                                   "after %3.")
                                        .arg(row)
                                        .arg(key, SqliteColumnText(statement, 2)));
               });
    problems.Finish();
}

void CheckEntries(const ModuleDatabase& database, ModuleKind kind, ModuleCheckReport& report)
{
    // The two kinds share the table but not the type of key: a lexicon is looked up by number, a
    // dictionary by headword.
    const QString codeType = kind == ModuleKind::Lexicon ? QStringLiteral("integer")
                                                         : QStringLiteral("text");
    qint64 wrongCodes = 0;
    qint64 wrongTexts = 0;
    ForEachRow(database, QStringLiteral("SELECT typeof(Code), typeof(Text) FROM DictionaryTable"),
               [&](sqlite3_stmt* statement) {
                   // Counts upwards from the report's initial value, so this must run once on a
                   // fresh report.
                   ++report.rows;
                   // A comparison adds 1 when it is true and 0 otherwise. Wrong types are only
                   // counted, so each sort gives a single sentence however many rows it affects.
                   wrongCodes += SqliteColumnText(statement, 0) != codeType;
                   wrongTexts += SqliteColumnText(statement, 1) != u"text";
               });
    if (report.rows == 0)
        report.problems << QStringLiteral("DictionaryTable is empty.");
    if (wrongCodes > 0)
        report.problems << QStringLiteral("%1 rows of DictionaryTable have a Code of another type "
                                          "than %2.")
                               .arg(wrongCodes)
                               .arg(codeType);
    if (wrongTexts > 0)
        report.problems << QStringLiteral("%1 rows of DictionaryTable have a Text that is not text.")
                               .arg(wrongTexts);
    CheckKeyOrder(database, report);
}

// Every verse a comment covers must be a verse of the canon and lead to an
// entry; an entry no verse leads to could never be shown.
void CheckCoveredVerses(const ModuleDatabase& database, ModuleCheckReport& report)
{
    // Serves both statements below, so they share one limit on listed problems, and Finish may
    // come only after the second.
    RowProblems problems(report.problems, CommentaryVerseTableName);
    ForEachRow(database,
               QStringLiteral("SELECT Code, Entry, typeof(Entry), "
                              "EXISTS(SELECT 1 FROM CommentaryTable WHERE Code = Entry) "
                              "FROM CommentaryVerse ORDER BY Code"),
               [&](sqlite3_stmt* statement) {
                   const qint64 code = sqlite3_column_int64(statement, 0);
                   // The range is tested before the cast, and && stops there. Otherwise
                   // 4294967297, which is 2^32 + 1, would wrap to 1 and be judged as that code.
                   const bool canonVerse =
                       code > 0 && code <= qint64(std::numeric_limits<quint32>::max())
                       && IsCanonVerse(DecodeVerseCode(quint32(code)));
                   if (!canonVerse)
                       problems.Add(QStringLiteral("CommentaryVerse holds %1, which is no verse "
                                                   "of the canon.")
                                        .arg(code));
                   // An Entry of the wrong type is reported for its type alone; whether the entry
                   // exists is asked only for integers. EXISTS gives 0 when CommentaryTable has no
                   // row with that Code.
                   if (SqliteColumnText(statement, 2) != u"integer")
                       problems.Add(QStringLiteral("CommentaryVerse has an Entry for %1 that is "
                                                   "not an integer.")
                                        .arg(DescribeCode(code)));
                   else if (sqlite3_column_int(statement, 3) == 0)
                       problems.Add(QStringLiteral("CommentaryVerse leads %1 to entry %2, which "
                                                   "is not there.")
                                        .arg(DescribeCode(code))
                                        .arg(sqlite3_column_int64(statement, 1)));
               });
    // The same link from the other side: the first statement finds verses leading nowhere, this
    // one entries that no verse leads to.
    ForEachRow(database,
               QStringLiteral("SELECT Code FROM CommentaryTable WHERE NOT EXISTS "
                              "(SELECT 1 FROM CommentaryVerse WHERE Entry = CommentaryTable.Code) "
                              "ORDER BY Code"),
               [&](sqlite3_stmt* statement) {
                   problems.Add(QStringLiteral("Entry %1 of CommentaryTable covers no verse.")
                                    .arg(sqlite3_column_int64(statement, 0)));
               });
    problems.Finish();
}

// The importer numbers the entries in the order of the first verse each
// covers, so the numbers say the order the source comments in.
void CheckCommentOrder(const ModuleDatabase& database, ModuleCheckReport& report)
{
    RowProblems problems(report.problems, CommentaryTableName);
    // The inner query finds the lowest verse code of each entry, and LAG sets the value of the
    // entry before it alongside. If entries 1, 2 and 3 begin at the codes 10, 30 and 20, only
    // entry 3 is reported.
    ForEachRow(database,
               QStringLiteral("SELECT Entry, First, LAG(First) OVER (ORDER BY Entry) FROM "
                              "(SELECT Entry, min(Code) AS First FROM CommentaryVerse "
                              "GROUP BY Entry) ORDER BY Entry"),
               [&](sqlite3_stmt* statement) {
                   // The first entry has none ahead of it, so LAG gives NULL. Read as a number
                   // that would be 0, and a problem would compare the entry with a verse that does
                   // not exist.
                   if (sqlite3_column_type(statement, 2) == SQLITE_NULL)
                       return;
                   const qint64 first = sqlite3_column_int64(statement, 1);
                   const qint64 previous = sqlite3_column_int64(statement, 2);
                   // Equality counts as a fault too: two entries may not begin at the same verse.
                   if (first <= previous)
                       problems.Add(QStringLiteral("Entry %1 of CommentaryTable begins at %2, "
                                                   "before the entry ahead of it (%3).")
                                        .arg(sqlite3_column_int64(statement, 0))
                                        .arg(DescribeCode(first), DescribeCode(previous)));
               });
    problems.Finish();
}

// An introduction is shown before the comment on the first verse of a
// chapter; under any other key it would never be shown.
void CheckIntroductions(const ModuleDatabase& database, ModuleCheckReport& report)
{
    RowProblems problems(report.problems, CommentaryIntroductionTableName);
    // SQLite's trim takes off blanks only, so a Text of nothing but blanks has the length 0 and
    // counts as empty, while one holding a line break does not.
    ForEachRow(database,
               QStringLiteral("SELECT Code, typeof(Text), length(trim(Text)) "
                              "FROM CommentaryIntroduction ORDER BY Code"),
               [&](sqlite3_stmt* statement) {
                   const qint64 code = sqlite3_column_int64(statement, 0);
                   // Decoded before the range is known, but used only in the last two conditions
                   // below, which are reached when the code fits 32 bits.
                   const Reference verse = DecodeVerseCode(quint32(code));
                   const bool firstVerse = code > 0
                                           && code <= qint64(std::numeric_limits<quint32>::max())
                                           && IsCanonVerse(verse) && verse.verse == 1;
                   if (!firstVerse)
                       problems.Add(QStringLiteral("CommentaryIntroduction holds %1, which is not "
                                                   "the first verse of a chapter of the canon.")
                                        .arg(DescribeCode(code)));
                   // Emptiness is asked only of a Text that is text, so a value of another type
                   // gives one problem, not two.
                   if (SqliteColumnText(statement, 1) != u"text")
                       problems.Add(QStringLiteral("CommentaryIntroduction has a Text for %1 that "
                                                   "is not text.")
                                        .arg(DescribeCode(code)));
                   else if (sqlite3_column_int64(statement, 2) == 0)
                       problems.Add(QStringLiteral("CommentaryIntroduction has an empty Text for %1.")
                                        .arg(DescribeCode(code)));
               });
    problems.Finish();
}

void CheckComments(const ModuleDatabase& database, ModuleCheckReport& report)
{
    qint64 wrongTexts = 0;
    ForEachRow(database, QStringLiteral("SELECT typeof(Text) FROM CommentaryTable"),
               [&](sqlite3_stmt* statement) {
                   // The rows reported for a commentary are its entries, not the verses they
                   // cover.
                   ++report.rows;
                   wrongTexts += SqliteColumnText(statement, 0) != u"text";
               });
    if (report.rows == 0)
        report.problems << QStringLiteral("CommentaryTable is empty.");
    if (wrongTexts > 0)
        report.problems << QStringLiteral("%1 rows of CommentaryTable have a Text that is not text.")
                               .arg(wrongTexts);
    // Both checks run even when texts were found wrong, since they depend only on the codes and
    // the links between the two tables.
    CheckCoveredVerses(database, report);
    CheckCommentOrder(database, report);
}

void CheckInfo(const ModuleDatabase& database, ModuleCheckReport& report)
{
    // Only the presence of these keys is asked for; their values are not examined.
    for (const QStringView key : {InfoSourceName, InfoSourceVersion, InfoCreated}) {
        if (!database.HasInfo(key))
            report.problems << QStringLiteral("ModuleInfo lacks the key %1.").arg(key);
    }
    if (database.FormatVersion() < ModuleFormatVersion)
        report.problems << QStringLiteral("It was made in format version %1, and this program makes "
                                          "version %2: import it again (versora-tool import) to "
                                          "search it for Strong's numbers and without regard to "
                                          "accents.")
                               .arg(database.FormatVersion())
                               .arg(ModuleFormatVersion);
    // Text that is not a number converts to 0, so an unreadable count is reported as 0 iterations,
    // below the minimum.
    const qint32 iterations = database.Info(InfoPasswordIterations).toInt();
    if (iterations < PasswordVerifier::DefaultIterations)
        report.problems << QStringLiteral("The password verifier uses %1 iterations; at least %2 "
                                          "are required.")
                               .arg(iterations)
                               .arg(PasswordVerifier::DefaultIterations);
}

void CheckContent(const ModuleDatabase& database, VerseWordsRule verseWords,
                  ModuleCheckReport& report)
{
    // Comes before the tables and does not depend on the kind, so its problems head the list for
    // every module.
    CheckInfo(database, report);
    switch (database.Kind()) {
    case ModuleKind::Bible: {
        // Both shapes are settled before any rows are read, so each wrong table is named, and a
        // fault in one does not stop the check of the other.
        const bool bibleShaped =
            HasColumns(database, BibleTableName, BibleTableColumns, report.problems);
        const bool wordsShaped =
            HasColumns(database, SearchTextTableName, SearchTextColumns, report.problems);
        if (bibleShaped)
            CheckBibleTable(database, report);
        // Remembered after the check of BibleTable, so that faults there do not hold back the
        // check of the index, which rests on SearchText alone. Problems added from here on, by
        // CheckSearchText or CheckVerseWords, do hold it back.
        const qsizetype problemsBeforeWords = report.problems.size();
        if (wordsShaped)
            CheckSearchText(database, report);
        // The words of an older format follow its own rule, which the
        // version's problem above already covers.
        const bool currentFormat = database.FormatVersion() == ModuleFormatVersion;
        // Needs both tables in shape, since its statement joins them.
        if (bibleShaped && wordsShaped && currentFormat)
            CheckVerseWords(database, verseWords, report);
        if (wordsShaped && currentFormat && report.problems.size() == problemsBeforeWords)
            CheckWordIndex(database, report);
        if (database.FormatVersion() == ModuleFormatVersion
            && !database.HasTable(StrongsTagTableName.toString()))
            report.problems << QStringLiteral("It has no table %1.").arg(StrongsTagTableName);
        break;
    }
    case ModuleKind::Dictionary:
    case ModuleKind::Lexicon: {
        const std::span<const ColumnShape> columns = database.Kind() == ModuleKind::Lexicon
                                                         ? std::span(LexiconTableColumns)
                                                         : std::span(DictionaryTableColumns);
        if (HasColumns(database, DictionaryTableName, columns, report.problems))
            CheckEntries(database, database.Kind(), report);
        break;
    }
    case ModuleKind::Commentary: {
        const bool entriesShaped =
            HasColumns(database, CommentaryTableName, CommentaryTableColumns, report.problems);
        const bool versesShaped =
            HasColumns(database, CommentaryVerseTableName, CommentaryVerseColumns, report.problems);
        // The checks of the comments read both tables in the same statements, so one well-shaped
        // table is not enough.
        if (entriesShaped && versesShaped)
            CheckComments(database, report);
        // A commentary made before introductions were kept lacks the table,
        // and shows as it did.
        if (database.HasTable(CommentaryIntroductionTableName.toString())
            && HasColumns(database, CommentaryIntroductionTableName,
                          CommentaryIntroductionColumns, report.problems))
            CheckIntroductions(database, report);
        break;
    }
    }
}

} // namespace

ModuleCheckReport CheckModuleFile(const QString& path, const ModuleKey& key,
                                  VerseWordsRule verseWords)
{
    // Declared outside the try block so that problems found before an exception are still
    // returned.
    ModuleCheckReport report;
    try {
        const ModuleDatabase database = ModuleDatabase::Open(path, key);
        // Set before the content is checked, so the report names the kind even when a later read
        // fails. If opening fails, it keeps its initial value.
        report.kind = database.Kind();
        CheckContent(database, verseWords, report);
    } catch (const ModuleError& error) {
        // A failure to open or read the module becomes the last problem in the report, so the
        // caller gets a ModuleError as a sentence in the list rather than as an exception.
        report.problems << error.Description();
    }
    return report;
}
