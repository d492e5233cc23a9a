/*
 * Shows one chapter in several translations as a single table, one column per translation and one
 * row per verse. A full build reads and marks each column's chapter, aligns the verses into
 * m_rows, fills the table and notes in m_labelledVerse which verse was drawn active. When only the
 * active verse moves, the table stays and labels are painted over it from the same m_chapters and
 * m_rows. These therefore have to describe the text on screen, and CellStart ties them to it by
 * turning a verse code and a column into a text position.
 */
#include "ui/pages/sidebysidepage.h"

#include "ui/controls/versetable.h"
#include "core/chapter/versemarks.h"
#include "core/errors/errorreport.h"
#include "core/errors/handlerguard.h"
#include "core/scripture/canon.h"
#include "core/session/readingsession.h"
#include "ui/pages/chapterfollowing.h"
#include "core/text/rtfreader.h"

#include <QTextCursor>
#include <QTextTable>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A translation's code over its column, bold in the label colour, in the
// reader's font at the reading size.
RichDocument ColumnHeading(const QString& documentHeader, const QString& code)
{
    // The closing brace ends a group that the document header has to leave open. The space after
    // \b ends that control word; without it the code's first letters would be read as part of its
    // name.
    return ReadRtf(documentHeader + QStringLiteral("\\cf1\\b ") + code + u'}');
}

} // namespace

SideBySidePage::SideBySidePage(ReadingSession& session, QWidget* parent)
    : QWidget(parent), m_session(session), m_textView(new RichTextView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 0, 0);
    layout->addWidget(m_textView);
    m_textView->SetBackgroundColour(m_session.Look().Shown().background);
    connect(m_textView, &RichTextView::mouseAction, this, &SideBySidePage::OnMouseAction);
    // The first callback reads m_following each time it is called, so Enter and Leave take effect
    // without connecting anything again.
    FollowSessionChapters(*this, m_session, *m_textView,
                          {[this] { return m_following; }, [this] { ShowChapter(); },
                           [this] { MoveActiveLabel(); }, [this] { ShowMarkedColumns(); }});
}

void SideBySidePage::Enter(QList<qsizetype> translations)
{
    // The chapter is read anew even when the translations are the same as before, since Leave only
    // clears the flag and the session may have moved on meanwhile.
    m_translations = std::move(translations);
    m_following = true;
    ShowChapter();
}

void SideBySidePage::Leave()
{
    m_following = false;
}

void SideBySidePage::ShowChapter()
{
    // The table has to be rebuilt first: the label's position is looked up in the new text through
    // the new m_rows.
    ShowMarkedColumns();
    if (const std::optional<qint32> label = LabelEndOnScreen(m_labelledVerse)) {
        m_textView->PlaceCaret(*label);
        // The caret alone would leave the verse at the bottom edge.
        m_textView->ScrollNearTop(*label);
    }
}

void SideBySidePage::ShowMarkedColumns()
{
    const Reference current = m_session.CurrentReference();
    const StyleSheet& look = m_session.Look().Shown();
    const ChapterMarks marks = m_session.MarksOfChapter();
    const QList<OpenTranslation>& texts = m_session.Texts().Translations();
    // Chapters go in by the order of m_translations, so an index into m_chapters is also the
    // column number. A failed read puts in an empty chapter to keep the later columns in step.
    m_chapters.clear();
    QList<RichDocument> headings;
    for (const qsizetype translation : m_translations) {
        const OpenTranslation& text = texts.at(translation);
        headings.append(ColumnHeading(look.documentHeader, text.code));
        try {
            m_chapters.append(text.reader.ReadChapter(look.documentHeader, current.book,
                                                      current.chapter));
            MarkChapter(m_chapters.last(), marks, look);
        } catch (const ModuleError& error) {
            // Its column stays empty. The page of the translation in front
            // reads the chapter too and says why already.
            m_chapters.append(ChapterText());
            if (translation != m_session.Texts().FrontIndex())
                ReportError(error);
        }
    }
    // The pointers are taken only once m_chapters is complete, because an append can move its
    // elements and would leave earlier pointers dangling.
    QList<const ChapterText*> columns;
    for (const ChapterText& chapter : m_chapters)
        columns.append(&chapter);
    m_rows = AlignChapters(columns);
    // The painted labels hold cursors into the text about to be replaced.
    m_textView->setExtraSelections({});
    m_textView->ShowBuiltDocument(
        [&](QTextDocument& built) { FillVerseTable(built, headings, columns, m_rows); });
    // Taken from the same marks the columns were drawn with, so it names the verse the text itself
    // shows as active, whatever is painted over it later.
    m_labelledVerse = marks.activeVerse;
}

void SideBySidePage::OnMouseAction(RichTextView::MouseAction action, const QPoint& position)
{
    GuardHandler(u"act on the mouse click", [&] {
        if (action == RichTextView::MouseAction::Click)
            OnVerseClick(position);
        else if (action == RichTextView::MouseAction::DoubleClick)
            OnWordDoubleClick(position);
    });
}

// Any cell of a row stands for its verse, an empty one too.
void SideBySidePage::OnVerseClick(const QPoint& position)
{
    const QTextTable* table = VerseTableOf(*m_textView->document());
    if (!table)
        return;
    // Table rows count the heading, m_rows does not. Were HeadingRows 1, table row 3 would be
    // m_rows 2, and a click on the heading would give -1 and be ignored.
    const int row = table->cellAt(m_textView->PositionAt(position)).row() - HeadingRows;
    if (row < 0 || row >= m_rows.size())
        return;
    const quint32 clicked = m_rows.at(row).code;
    if (clicked != EncodeVerseCode(m_session.CurrentReference()))
        m_session.MakeVerseActive(clicked);
}

void SideBySidePage::OnWordDoubleClick(const QPoint& position)
{
    m_session.LookUp(m_textView->WordAt(position));
}

// The text keeps the labels as the chapter was shown; a label that changed
// since is painted over it, which lays nothing out again.
void SideBySidePage::MoveActiveLabel()
{
    const quint32 current = EncodeVerseCode(m_session.CurrentReference());
    QList<QTextEdit::ExtraSelection> labels;
    // The list is built anew on every move. If the text was built with verse 3 active, moving to 5
    // repaints 3 as ordinary and 5 as active; moving on to 7 repaints 3 and 7, and 5 falls back to
    // its own colour. Back at 3 the list is empty and the text is right by itself. m_labelledVerse
    // stays at 3 throughout, since the text has not changed.
    if (current != m_labelledVerse) {
        AppendLabels(labels, m_labelledVerse, m_session.Look().Shown().verseColour);
        AppendLabels(labels, current, m_session.Look().Shown().activeVerse);
    }
    m_textView->setExtraSelections(labels);
    // The recoloured label comes into view, as in a single chapter.
    if (const std::optional<qint32> label = LabelEndOnScreen(current))
        m_textView->PlaceCaret(*label);
}

void SideBySidePage::AppendLabels(QList<QTextEdit::ExtraSelection>& labels, quint32 code,
                                  ColourValue colour) const
{
    for (qsizetype column = 0; column < m_chapters.size(); ++column) {
        const ChapterVerse* verse = m_chapters.at(column).FindVerse(code);
        const std::optional<qint32> cell = CellStart(code, column);
        if (!verse || !cell || !verse->HasLabel())
            continue;
        QTextEdit::ExtraSelection label;
        label.cursor = QTextCursor(m_textView->document());
        label.cursor.setPosition(*cell);
        // Verse offsets count from the start of the chapter's text, so the label's length is
        // carried over to the cell. With a cell at 120, a verse start of 40 and a label end of 43,
        // the selection runs from 120 to 123.
        label.cursor.setPosition(*cell + verse->labelEnd - verse->start, QTextCursor::KeepAnchor);
        label.format.setForeground(ToQColor(colour));
        labels.append(label);
    }
}

std::optional<qint32> SideBySidePage::LabelEndOnScreen(quint32 code) const
{
    // The leftmost column with the verse wins; a column without it is passed over, and nothing is
    // returned when no column has it.
    for (qsizetype column = 0; column < m_chapters.size(); ++column) {
        const ChapterVerse* verse = m_chapters.at(column).FindVerse(code);
        if (const std::optional<qint32> cell = CellStart(code, column); verse && cell)
            return *cell + verse->labelEnd - verse->start;
    }
    return std::nullopt;
}

std::optional<qint32> SideBySidePage::CellStart(quint32 code, qsizetype column) const
{
    const AlignedRow* row = RowOf(code);
    const QTextTable* table = VerseTableOf(*m_textView->document());
    // The column has to be one of those shown, as cells.at() is not guarded here. NoVerse marks a
    // verse that exists in the row but not in this column.
    if (!row || !table || row->cells.at(column) == AlignedRow::NoVerse)
        return std::nullopt;
    // RowOf points into m_rows itself, which is what lets the subtraction give the row's index.
    const int tableRow = int(row - m_rows.constData()) + HeadingRows;
    return table->cellAt(tableRow, int(column)).firstPosition();
}

const AlignedRow* SideBySidePage::RowOf(quint32 code) const
{
    // The binary search relies on m_rows being in ascending order of code. It stops at the first
    // row not below the wanted code, so with rows 3 and 5 a search for 4 lands on 5, and the
    // equality test turns that into nullptr.
    const auto found = std::lower_bound(
        m_rows.cbegin(), m_rows.cend(), code,
        [](const AlignedRow& row, quint32 wanted) { return row.code < wanted; });
    return found != m_rows.cend() && found->code == code ? &*found : nullptr;
}
