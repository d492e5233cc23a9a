#pragma once

// The tables of format version 1. Verse codes are those of canon.h, times
// milliseconds since 1970 (UTC), colours HighlightColour's numbers.
// Bookmark.Id keeps the order bookmarks were made in, which breaks a tie
// of their times; a label is a row of its own, so renaming it is one
// change and deleting it keeps its bookmarks. Note.Words is the note's
// text as search words (searchwords.h), folded (searchfolding.h), which a
// note search matches.
inline constexpr const char* StudySchema = R"(
CREATE TABLE Bookmark(
    Id INTEGER PRIMARY KEY,
    VerseCode INTEGER NOT NULL UNIQUE,
    Created INTEGER NOT NULL);
CREATE INDEX BookmarkByCreated ON Bookmark(Created);
CREATE TABLE Label(
    Id INTEGER PRIMARY KEY,
    Name TEXT NOT NULL UNIQUE);
CREATE TABLE BookmarkLabel(
    BookmarkId INTEGER NOT NULL REFERENCES Bookmark(Id) ON DELETE CASCADE,
    LabelId INTEGER NOT NULL REFERENCES Label(Id) ON DELETE CASCADE,
    PRIMARY KEY(BookmarkId, LabelId)) WITHOUT ROWID;
CREATE INDEX BookmarkLabelByLabel ON BookmarkLabel(LabelId);
CREATE TABLE Note(
    VerseCode INTEGER PRIMARY KEY,
    Text TEXT NOT NULL,
    Words TEXT NOT NULL,
    Modified INTEGER NOT NULL);
CREATE TABLE VerseHighlight(
    VerseCode INTEGER PRIMARY KEY,
    Colour INTEGER NOT NULL,
    Created INTEGER NOT NULL);
CREATE TABLE WordHighlight(
    VerseCode INTEGER NOT NULL,
    Translation TEXT NOT NULL,
    FirstWord INTEGER NOT NULL,
    LastWord INTEGER NOT NULL,
    Colour INTEGER NOT NULL,
    Created INTEGER NOT NULL,
    PRIMARY KEY(VerseCode, Translation, FirstWord, LastWord)) WITHOUT ROWID;
)";
