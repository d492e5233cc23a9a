/*
 * Prepares note text for searching and composes the SQL that searches it; text and typed words
 * both go through FoldForSearch, so they can match.
 */
#include "core/study/notesearch.h"

#include "core/search/searchfolding.h"
#include "core/search/searchwords.h"
#include "core/search/wordpattern.h"

#include <stdexcept>

QString NoteSearchWords(const QString& text)
{
    return FoldForSearch(NormalizeSearchWords(text));
}

NoteSearchStatement ComposeNoteSearch(const SearchRequest& request)
{
    if (request.words.isEmpty())
        throw std::invalid_argument("a note search needs at least one word");
    NoteSearchStatement statement;
    statement.bounds = {qint64(request.bounds.lower), qint64(request.bounds.upper)};
    QByteArrayList conditions;
    for (const QString& word : request.words) {
        statement.patterns.append(WordLikePattern(FoldForSearch(word), request.partialMatch));
        // The pattern is already appended and ?1 and ?2 are the bounds, so the first word gets ?3.
        conditions.append("Words LIKE ?" + QByteArray::number(statement.patterns.size() + 2) +
                          " ESCAPE '\\'");
    }
    const QByteArray joiner = request.mode == SearchMode::AnyWords ? " OR " : " AND ";
    // The parentheses keep an OR inside the verse bounds, since AND binds tighter.
    statement.sql = "SELECT VerseCode FROM Note WHERE VerseCode BETWEEN ?1 AND ?2 AND (" +
                    conditions.join(joiner) + ") ORDER BY VerseCode";
    return statement;
}
