#pragma once

#include <QStringView>

#include <array>

// The module file: an SQLite 3 database, written once by versora-tool and
// only ever read by the program. Everything that names a table, a column or
// a metadata key lives here, so that the writer, the reader and the checker
// cannot drift apart.
//
// Bible module
//   BibleTable(Code INTEGER NOT NULL UNIQUE, Text TEXT NOT NULL): one row per
//   verse of the canon, inserted in canonical order into a fresh table, so
//   that rowid n is the verse with absolute verse index n and a plain
//   "select * from BibleTable" returns the rows in that order. Exactly these
//   two columns, in this order, because readers address them by position.
//   UNIQUE gives Code its index, which makes a range of codes cheap.
//   SearchText(Code INTEGER PRIMARY KEY, Words TEXT NOT NULL): what a reader
//   sees of each verse, as searches match it (see searchwords.h), folded
//   (searchfolding.h) since version 2.
//   StrongsTag(Number INTEGER, Code INTEGER, PRIMARY KEY(Number, Code))
//   WITHOUT ROWID, since version 2: each Strong's number the verse's text
//   shows, once per verse, as the reader shows it (the lexicon follows from
//   the book). Keyed so that all verses of one number within a range of
//   codes are one range of the key, read in canonical order.
//   SearchWordList(Words BLOB NOT NULL), one row, and SearchWordVerses(Offset
//   INTEGER PRIMARY KEY, Verses BLOB NOT NULL, Positions BLOB NOT NULL): the
//   word index of
//   SearchText.Words (core/search/wordindex.h), from which a word search is
//   answered without reading every verse's words. Added without a new
//   format version: a reader that does not know the tables passes them
//   over, and a module without them is searched through SearchText alone
//   (versora-tool verify asks for it to be made again).
// Dictionary module
//   DictionaryTable(Code TEXT NOT NULL COLLATE NOCASE, Text TEXT NOT NULL):
//   headword and RTF entry. NOCASE orders the index as the lookups' prefix
//   match ignores case (ASCII letters only, as LIKE does), so that a lookup
//   reads only the range of keys that begin with its word. LIKE alone cannot
//   use the index: the connection's LIKE is our own function, which SQLite
//   does not turn into a range, so the lookup writes the range out.
// Lexicon module (Greek, Hebrew)
//   DictionaryTable(Code INTEGER NOT NULL, Text TEXT NOT NULL): Strong's
//   number and RTF entry.
// Commentary module
//   CommentaryTable(Code INTEGER PRIMARY KEY, Text TEXT NOT NULL): the
//   entries, numbered from 1 in the order of the first verse each covers,
//   with their RTF text. A source that comments on a passage links its
//   verses to one entry, which is stored once.
//   CommentaryVerse(Code INTEGER PRIMARY KEY, Entry INTEGER NOT NULL): the
//   entry that covers each verse code that has one; a verse without a
//   comment has no row. The index CommentaryVerseEntry(Entry, Code) gives an
//   entry's first and last verse without reading the others.
//   CommentaryIntroduction(Code INTEGER PRIMARY KEY, Text TEXT NOT NULL): what
//   the source keys to no verse, the introduction to a book or to a chapter,
//   with its RTF text, keyed by the code of the first verse of that book or
//   chapter, before whose comment it is shown (a book's introduction, and
//   one the source keys to its first chapter, at chapter 1). Added without a
//   new format version: a commentary made before it has no introductions,
//   which a reader then does not show.
// Every module
//   ModuleInfo(Key TEXT PRIMARY KEY, Value TEXT NOT NULL): the keys below.
//   The password is kept only as a PBKDF2-HMAC-SHA256 verifier (salt and
//   derived key in hexadecimal, with the iteration count), never in the
//   clear. It is an access check, not encryption.

// The version the writer writes. Version 1 lacks StrongsTag and folding;
// the program still reads it, and versora-tool verify asks for a rebuild.
inline constexpr int ModuleFormatVersion = 2;
inline constexpr int OldestReadableFormatVersion = 1;

inline constexpr QStringView BibleTableName = u"BibleTable";
inline constexpr QStringView SearchTextTableName = u"SearchText";
inline constexpr QStringView StrongsTagTableName = u"StrongsTag";
inline constexpr QStringView SearchWordListTableName = u"SearchWordList";
inline constexpr QStringView SearchWordVersesTableName = u"SearchWordVerses";
inline constexpr QStringView DictionaryTableName = u"DictionaryTable";
inline constexpr QStringView CommentaryTableName = u"CommentaryTable";
inline constexpr QStringView CommentaryVerseTableName = u"CommentaryVerse";
inline constexpr QStringView CommentaryIntroductionTableName = u"CommentaryIntroduction";
inline constexpr QStringView ModuleInfoTableName = u"ModuleInfo";

enum class ModuleKind { Bible, Dictionary, Lexicon, Commentary };

// The value of InfoKind for each kind.
[[nodiscard]] constexpr QStringView ModuleKindName(ModuleKind kind)
{
    switch (kind) {
    case ModuleKind::Bible:
        return u"bible";
    case ModuleKind::Dictionary:
        return u"dictionary";
    case ModuleKind::Lexicon:
        return u"lexicon";
    case ModuleKind::Commentary:
        return u"commentary";
    }
    return u"";
}

// The table that holds a module's entries: its verses, its headwords or its
// comments.
[[nodiscard]] constexpr QStringView MainTableName(ModuleKind kind)
{
    switch (kind) {
    case ModuleKind::Bible:
        return BibleTableName;
    case ModuleKind::Dictionary:
    case ModuleKind::Lexicon:
        return DictionaryTableName;
    case ModuleKind::Commentary:
        return CommentaryTableName;
    }
    return u"";
}

inline constexpr std::array<ModuleKind, 4> AllModuleKinds = {
    ModuleKind::Bible, ModuleKind::Dictionary, ModuleKind::Lexicon, ModuleKind::Commentary};

// Keys of ModuleInfo.
inline constexpr QStringView InfoFormatVersion = u"FormatVersion";
inline constexpr QStringView InfoKind = u"Kind";
inline constexpr QStringView InfoSourceName = u"SourceName";
inline constexpr QStringView InfoSourceVersion = u"SourceVersion";
inline constexpr QStringView InfoCreated = u"Created"; // ISO 8601, UTC
// The name the reader shows for the module ("Reina Valera 1909"). Modules
// made before it was kept lack it; a reader then shows the code.
inline constexpr QStringView InfoLongName = u"LongName";
inline constexpr QStringView InfoPasswordSalt = u"PasswordSalt";
inline constexpr QStringView InfoPasswordIterations = u"PasswordIterations";
inline constexpr QStringView InfoPasswordKey = u"PasswordKey";

// A column as the checker expects it: name and declared type.
struct ColumnShape {
    QStringView name;
    QStringView type;
};

inline constexpr std::array<ColumnShape, 2> BibleTableColumns = {
    {{u"Code", u"INTEGER"}, {u"Text", u"TEXT"}}};
inline constexpr std::array<ColumnShape, 2> SearchTextColumns = {
    {{u"Code", u"INTEGER"}, {u"Words", u"TEXT"}}};
inline constexpr std::array<ColumnShape, 2> DictionaryTableColumns = {
    {{u"Code", u"TEXT"}, {u"Text", u"TEXT"}}};
inline constexpr std::array<ColumnShape, 2> LexiconTableColumns = {
    {{u"Code", u"INTEGER"}, {u"Text", u"TEXT"}}};
inline constexpr std::array<ColumnShape, 2> CommentaryTableColumns = {
    {{u"Code", u"INTEGER"}, {u"Text", u"TEXT"}}};
inline constexpr std::array<ColumnShape, 2> CommentaryVerseColumns = {
    {{u"Code", u"INTEGER"}, {u"Entry", u"INTEGER"}}};
inline constexpr std::array<ColumnShape, 2> CommentaryIntroductionColumns = {
    {{u"Code", u"INTEGER"}, {u"Text", u"TEXT"}}};

// The schema, statement by statement, as the writer creates it.
inline constexpr char ModuleInfoSchema[] =
    "CREATE TABLE ModuleInfo(Key TEXT PRIMARY KEY, Value TEXT NOT NULL)";
inline constexpr std::array<const char*, 5> BibleSchema = {
    "CREATE TABLE BibleTable(Code INTEGER NOT NULL UNIQUE, Text TEXT NOT NULL)",
    "CREATE TABLE SearchText(Code INTEGER PRIMARY KEY, Words TEXT NOT NULL)",
    "CREATE TABLE StrongsTag(Number INTEGER NOT NULL, Code INTEGER NOT NULL, "
    "PRIMARY KEY(Number, Code)) WITHOUT ROWID",
    "CREATE TABLE SearchWordList(Words BLOB NOT NULL)",
    "CREATE TABLE SearchWordVerses(Offset INTEGER PRIMARY KEY, Verses BLOB NOT NULL, "
    "Positions BLOB NOT NULL)"};
inline constexpr std::array<const char*, 2> DictionarySchema = {
    "CREATE TABLE DictionaryTable(Code TEXT NOT NULL COLLATE NOCASE, Text TEXT NOT NULL)",
    "CREATE INDEX DictionaryCode ON DictionaryTable(Code)"};
inline constexpr std::array<const char*, 4> CommentarySchema = {
    "CREATE TABLE CommentaryTable(Code INTEGER PRIMARY KEY, Text TEXT NOT NULL)",
    "CREATE TABLE CommentaryVerse(Code INTEGER PRIMARY KEY, Entry INTEGER NOT NULL)",
    "CREATE INDEX CommentaryVerseEntry ON CommentaryVerse(Entry, Code)",
    "CREATE TABLE CommentaryIntroduction(Code INTEGER PRIMARY KEY, Text TEXT NOT NULL)"};
inline constexpr std::array<const char*, 2> LexiconSchema = {
    "CREATE TABLE DictionaryTable(Code INTEGER NOT NULL, Text TEXT NOT NULL)",
    "CREATE INDEX DictionaryCode ON DictionaryTable(Code)"};
