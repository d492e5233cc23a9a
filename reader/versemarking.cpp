/*
 * Finds the verses of a displayed chapter by searching its text for their reference labels, then
 * formats ranges of that text. Displaying a chapter fills the position map first, because the
 * background and the search marks take the active verse's range from it. Formatting goes through
 * the control's selection: a range is selected, then its format is set.
 */
#include "reader/versemarking.h"

#include "reader/autoricheditctrl.h"
#include "scripture/canon.h"
#include "session/readingsession.h"

#include <QFont>

void VerseMarking::DisplayChapter(const QString& document, const QList<quint32>& codes)
{
    // Lives until the function returns, so it spans the streaming and every mark.
    const HeldDisplay held(m_control);
    m_control.StreamInRtf(document);
    BuildVersePositionMap(codes);
    const NavigationDisplay display = m_session.Display();
    if (display != NavigationDisplay::BookTree)
        HighlightActiveVerse();
    ColourLabel(ReferenceLabel(m_session.CurrentReference()), SharedStyleSheet().ActiveVerse);
    if (display == NavigationDisplay::SearchHits)
        MarkSearchHits();
}

void VerseMarking::BuildVersePositionMap(const QList<quint32>& codes)
{
    // The old entries hold positions in the text that was just replaced.
    m_map.Clear();
    struct Found {
        qint32 position;
        quint32 code;
    };
    QList<Found> found;
    qint32 searchFrom = 0;
    for (quint32 code : codes) {
        const qint32 position = m_control.FindText(ReferenceLabel(DecodeVerseCode(code)), searchFrom);
        if (position < 0)
            continue;
        found.append({position, code});
        // The next search starts at this label, not after it, so two codes can be found at one
        // position, say 120. The first of them then ends at 119 like the verse before it, and the
        // map ignores it.
        searchFrom = position;
    }
    for (qsizetype i = 0; i < found.size(); ++i) {
        // A verse runs up to the position before the next label found. Labels at 0 and 40 in a
        // text of length 90 give the ranges 0 to 39 and 40 to 90.
        const qint32 end = i + 1 < found.size() ? found[i + 1].position - 1 : m_control.GetTextLength();
        m_map.Insert({found[i].position, end, found[i].code});
    }
}

// Empty only when the label is not in the text. A label that is found but has no entry in the map
// gives the range 0 to 0.
std::optional<VersePositionMap::Entry> VerseMarking::ActiveVerseRange() const
{
    const qint32 label = m_control.FindText(ReferenceLabel(m_session.CurrentReference()));
    if (label < 0)
        return std::nullopt;
    return m_map.FindVerseAt(label + 1).value_or(VersePositionMap::Entry{});
}

void VerseMarking::HighlightActiveVerse()
{
    const auto verse = ActiveVerseRange();
    if (!verse)
        return;
    m_control.SetSel(verse->start, verse->end);
    m_control.SetSelectionBackground(SharedStyleSheet().HighLight);
    m_control.ClearSelection();
}

bool VerseMarking::ColourLabel(const QString& label, ColourValue colour)
{
    const qint32 position = m_control.FindText(label);
    if (position < 0)
        return false;
    m_control.SetSel(position, position + qint32(label.size()));
    m_control.ColourSelection(colour);
    return true;
}

void VerseMarking::MarkSearchHits()
{
    const auto verse = ActiveVerseRange();
    const SearchTermList& terms = m_session.SearchTerms();
    if (!verse || terms.count == 0)
        return;
    const QString verseText = m_control.Text().mid(verse->start, verse->end - verse->start);
    // The second bound keeps the loop inside the array whatever the count says.
    for (quint32 i = 0; i < terms.count && i < SearchTermList::Capacity; ++i) {
        const QString& term = terms.terms[i];
        if (term.contains(u' ') && !verseText.contains(term, Qt::CaseInsensitive)) {
            for (const QString& word : term.split(u' ', Qt::SkipEmptyParts))
                MarkTerm(word, verse->start, verse->end);
        } else {
            MarkTerm(term, verse->start, verse->end);
        }
    }
}

// Each search resumes behind the previous match, so matches never overlap: "aa" in "aaa" is marked
// once.
void VerseMarking::MarkTerm(const QString& term, qint32 start, qint32 end)
{
    // A match at position 0 ends the scan like a miss: only the very first
    // verse of a document could hold one, and there it is the label.
    for (qint32 found = m_control.FindText(term, start, end); found > 0;
         found = m_control.FindText(term, found + qint32(term.size()), end)) {
        m_control.SetSel(found, found + qint32(term.size()));
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        m_control.ApplySelectionCharFormat(bold);
        m_control.ColourSelection(SharedStyleSheet().SearchHighLight);
    }
}
