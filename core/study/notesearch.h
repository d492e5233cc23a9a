#pragma once

#include "core/search/searchchoices.h"
#include "core/search/searchtext.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A search of the notes, with the Bible search's choices: the typed text is
// read as the Search page reads it (ReadSearchWords: a note holds no
// Strong's tags, so a number is a word there) and each word matched as
// a Bible search matches it (wordpattern.h), against a note's words as
// search words, folded (Note.Words), so accents and case are ignored.

// The note's text as Note.Words holds it.
[[nodiscard]] QString NoteSearchWords(const QString& text);

struct NoteSearchStatement {
    QByteArray sql;       // selects Note.VerseCode in canonical order
    QList<qint64> bounds; // for ?1 and ?2
    QStringList patterns; // for ?3, ?4, ...
};

// Throws std::invalid_argument for a request without words.
[[nodiscard]] NoteSearchStatement ComposeNoteSearch(const SearchRequest& request);
