#pragma once

#include "appearance/stylesheet.h"
#include "reader/versepositionmap.h"

#include <QList>
#include <QString>

class CAutoRichEditCtrl;
class ReadingSession;

// Ties a shown chapter's text to its verses and marks it: the active verse
// gets a background, its label the active colour, and, when the chapter was
// reached from the search hits, the search words in it are set bold in the
// search colour. All searches here ignore case and may match inside a longer
// word, which is why labels are looked for in ascending verse order ("Gen
// 1:1" also matches the start of "Gen 1:10").
class VerseMarking {
public:
    VerseMarking(CAutoRichEditCtrl& control, VersePositionMap& map, const ReadingSession& session)
        : m_control(control), m_map(map), m_session(session)
    {
    }

    // A chapter display once its document is read: streams the document into
    // the control, builds the map and marks the current reference's verse as
    // the navigation display asks: its background unless the chapter was
    // chosen in the book tree, its label always, the search words when it was
    // reached from the search hits. The control shows the result once, with
    // the last mark in view.
    void DisplayChapter(const QString& document, const QList<quint32>& codes);

    // Finds every verse's label in the text; a verse whose label is missing is
    // left out of the map and its text counts to the verse before.
    void BuildVersePositionMap(const QList<quint32>& codes);

    // Gives the range of the current reference's verse the HighLight background.
    void HighlightActiveVerse();

    // Colours the first occurrence of the label; false when it does not occur.
    bool ColourLabel(const QString& label, ColourValue colour);

    // Marks every occurrence of every search term inside the active verse; a
    // phrase that does not occur as it stands (a Strong's number between its
    // words) has each of its words marked instead.
    void MarkSearchHits();

private:
    [[nodiscard]] std::optional<VersePositionMap::Entry> ActiveVerseRange() const;
    void MarkTerm(const QString& term, qint32 start, qint32 end);

    CAutoRichEditCtrl& m_control;
    VersePositionMap& m_map;
    const ReadingSession& m_session;
};
