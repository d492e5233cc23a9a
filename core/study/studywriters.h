#pragma once

#include <QString>

#include <memory>

enum class StudyDocumentForm;

// One writer per form of the study document (studydocument.h): the walk
// over the study says what comes next, the writer how it looks and how the
// reader's text is escaped so that it reads as it was written.
class StudyWriter {
public:
    virtual ~StudyWriter() = default;

    virtual void Title(const QString& title, const QString& subtitle) = 0;
    // Starts the part of one verse.
    virtual void Heading(const QString& reference) = 0;
    virtual void VerseText(const QString& text) = 0;
    // What the document says itself: that a verse is missing.
    virtual void Remark(const QString& text) = 0;
    // A fact about the verse, "Bookmark: grace, love".
    virtual void Fact(const QString& text) = 0;
    // The reader's note: its line breaks kept, a blank line between paragraphs.
    virtual void NoteText(const QString& text) = 0;
    // The document, once everything is written.
    [[nodiscard]] virtual QString Finish() = 0;
};

[[nodiscard]] std::unique_ptr<StudyWriter> MakeStudyWriter(StudyDocumentForm form);

// Exposed for their tests: the text reads as itself in each form.
[[nodiscard]] QString MarkdownEscaped(const QString& line);
[[nodiscard]] QString HtmlEscaped(const QString& text);
