#pragma once

#include <QString>

#include <functional>
#include <optional>

class StudyStore;

// The study as a document to read and print, beside the JSON export that is
// for moving it: every verse that has a bookmark, a note or a highlight, in
// canon order, under its reference, with its text from one translation, the
// bookmark's labels, the highlights' colours and the note with its line
// breaks. A verse the translation lacks is listed all the same, under its
// reference, with a line that says so.

enum class StudyDocumentForm {
    Markdown, // CommonMark; the reader's text escaped where it would read as markup
    Html,     // one page in UTF-8, the reader's text escaped
};

// The plain words of a verse in the translation the document quotes;
// nothing when the translation lacks the verse. May throw ModuleError.
using VerseTextSource = std::function<std::optional<QString>(quint32 verseCode)>;

// `translation` is the code the document names as the source of the verses'
// text. Throws StudyError (the store) and whatever `verseText` throws.
[[nodiscard]] QString WriteStudyDocument(const StudyStore& store, StudyDocumentForm form,
                                         const QString& translation,
                                         const VerseTextSource& verseText);
