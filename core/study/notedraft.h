#pragma once

#include <QString>

class StudyStore;

// The note of one verse as it is being written: the text typed and whether
// the study file holds it. A save that fails keeps both the text and its
// verse, so what was typed waits to be saved again rather than being lost.
class NoteDraft {
public:
    explicit NoteDraft(StudyStore& store) : m_store(store) {}

    [[nodiscard]] quint32 Verse() const { return m_verse; }
    [[nodiscard]] const QString& Text() const { return m_text; }
    [[nodiscard]] bool IsSaved() const { return m_text == m_savedText; }

    // Reads the verse's note, which the draft then holds, saved. Throws
    // StudyError, the draft as it was.
    void Open(quint32 verse);
    void Edit(const QString& text) { m_text = text; }
    // Writes the text unless the file holds it already; empty text deletes
    // the note. Gives whether the verse thereby gained or lost its note.
    // Throws StudyError, the text still unsaved.
    bool Save();

private:
    StudyStore& m_store;
    quint32 m_verse = 0;
    QString m_text;
    QString m_savedText;
};
