#pragma once

#include "ui/controls/richtextview.h"
#include "core/chapter/alignedverses.h"
#include "core/chapter/chaptertext.h"

#include <QList>
#include <QWidget>

#include <optional>

class ReadingSession;

// The current chapter in several of the session's translations at once, a
// column each, a row per verse (AlignChapters), in one text so that the
// columns scroll together. While it follows the session it shows every
// chapter the session asks for, with the marks of its mark sources in every
// column, and moves the active verse's label in every column with the
// current verse: painted over the text, since a change of the text of a
// table lays out the whole table again. A click in any column makes that row's verse the active
// one, a double click looks the word up, Ctrl with the wheel zooms.
class SideBySidePage : public QWidget {
    Q_OBJECT

public:
    SideBySidePage(ReadingSession& session, QWidget* parent);

    // Shows the current chapter in these translations (indexes of the
    // session's texts) and follows the session until Leave.
    void Enter(QList<qsizetype> translations);
    void Leave();

    void ShowChapter();
    void OnVerseClick(const QPoint& position);
    void OnWordDoubleClick(const QPoint& position);

    [[nodiscard]] RichTextView* TextView() const { return m_textView; }
    [[nodiscard]] const QList<qsizetype>& Translations() const { return m_translations; }
    [[nodiscard]] const QList<AlignedRow>& Rows() const { return m_rows; }
    // The chapter of each column as shown, with its marks.
    [[nodiscard]] const QList<ChapterText>& Chapters() const { return m_chapters; }
    // Where the verse's cell of the column begins in the shown text; nothing
    // when the column has no words for the verse or the chapter lacks it.
    [[nodiscard]] std::optional<qint32> CellStart(quint32 code, qsizetype column) const;

private:
    void OnMouseAction(RichTextView::MouseAction action, const QPoint& position);
    // Reads the chapter in every column and shows it with the session's marks.
    void ShowMarkedColumns();
    // The session's current verse moved within the chapter.
    void MoveActiveLabel();
    // Paints the verse's label in every column in the colour.
    void AppendLabels(QList<QTextEdit::ExtraSelection>& labels, quint32 code,
                      ColourValue colour) const;
    // The active label's end in the first column that shows the verse.
    [[nodiscard]] std::optional<qint32> LabelEndOnScreen(quint32 code) const;
    [[nodiscard]] const AlignedRow* RowOf(quint32 code) const;

    ReadingSession& m_session;
    RichTextView* m_textView = nullptr;
    bool m_following = false;
    QList<qsizetype> m_translations;
    QList<ChapterText> m_chapters;
    QList<AlignedRow> m_rows;
    quint32 m_labelledVerse = 0; // the verse whose labels the text shows active
};
