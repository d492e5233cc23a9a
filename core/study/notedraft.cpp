/*
 * Loads a verse's note into the draft and writes it back when it differs.
 */
#include "core/study/notedraft.h"

#include "core/study/studystore.h"

void NoteDraft::Open(quint32 verse)
{
    QString text = m_store.NoteText(verse);
    m_verse = verse;
    m_savedText = text;
    m_text = std::move(text);
}

bool NoteDraft::Save()
{
    if (IsSaved())
        return false;
    m_store.SetNote(m_verse, m_text);
    // Must come before m_savedText is overwritten, as it compares old with new.
    const bool notedChanged = m_savedText.isEmpty() != m_text.isEmpty();
    m_savedText = m_text;
    return notedChanged;
}
