#include "ui/controls/richtextview.h"

#include "ui/controls/textdocumentfill.h"
#include "core/text/pickword.h"
#include "core/text/richtext.h"
#include "core/text/rtfreader.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// How far the word picker looks on either side of the clicked character.
constexpr qint32 PickReach = 20;

} // namespace

RichTextView::RichTextView(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setAcceptRichText(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void RichTextView::ShowRtf(const QString& rtf)
{
    ShowRichDocument(ReadRtf(rtf));
}

void RichTextView::ShowRichDocument(const RichDocument& document, qint32 caret)
{
    QTextDocument* built = NewDocument();
    FillTextDocument(*built, document);
    m_text = PlainText(document);
    Present(built);
    PlaceCaret(caret);
}

void RichTextView::ShowPlainText(const QString& text)
{
    QTextDocument* built = NewDocument();
    built->setPlainText(text);
    m_text = built->toPlainText();
    Present(built);
}

void RichTextView::ShowBuiltDocument(const std::function<void(QTextDocument&)>& fill,
                                     qint32 caret)
{
    QTextDocument* built = NewDocument();
    fill(*built);
    // Position for position: a table's frame marks become line ends.
    m_text = built->toPlainText();
    Present(built);
    PlaceCaret(caret);
}

void RichTextView::ShowFormats(const RichDocument& document, qint32 start, qint32 end)
{
    TextFormats formats;
    QTextCursor cursor(this->document());
    qint32 paragraphStart = 0;
    for (const RichParagraph& paragraph : document.paragraphs) {
        qint32 runStart = paragraphStart;
        for (const TextRun& run : paragraph.runs) {
            const qint32 runEnd = runStart + qint32(run.text.size());
            if (runEnd > start && runStart < end) {
                cursor.setPosition(std::max(runStart, start));
                cursor.setPosition(std::min(runEnd, end), QTextCursor::KeepAnchor);
                cursor.setCharFormat(formats.For(run.format));
            }
            runStart = runEnd;
        }
        paragraphStart = runStart + 1;
        if (paragraphStart >= end)
            break;
    }
}

QTextDocument* RichTextView::NewDocument()
{
    // A document has no layout until it is shown, so filling it before then
    // lays nothing out.
    auto* built = new QTextDocument(this);
    built->setUndoRedoEnabled(false);
    built->setDocumentMargin(document()->documentMargin());
    // A null page size (0 × 0, not the invalid default, which means "unwrapped")
    // keeps the layout the edit gives the document from laying it out before
    // the edit sets its own width; it is then laid out once, at that width.
    built->setPageSize(QSizeF(0, 0));
    return built;
}

void RichTextView::Present(QTextDocument* built)
{
    // The edit deletes only a document it made itself; ours would otherwise
    // live on, one per chapter ever shown, as long as the control.
    QTextDocument* shown = document();
    const bool ours = shown->parent() == this;
    // The edit lays a new document out down to where it was scrolled; from
    // the top that is one screen, and the caret then asks for the rest.
    verticalScrollBar()->setValue(0);
    setDocument(built);
    if (ours)
        delete shown;
}

void RichTextView::PlaceCaret(qint32 position)
{
    QTextCursor cursor(document());
    cursor.setPosition(std::clamp(position, 0, std::max(0, document()->characterCount() - 1)));
    setTextCursor(cursor);
    ensureCursorVisible();
}

void RichTextView::ScrollNearTop(qint32 position)
{
    QTextCursor at(document());
    at.setPosition(std::clamp(position, 0, std::max(0, document()->characterCount() - 1)));
    const QRect line = cursorRect(at);
    // The line above stays in view, so that the place is seen in its context.
    verticalScrollBar()->setValue(verticalScrollBar()->value() + line.top() - line.height());
    ensureCursorVisible();
}

void RichTextView::KeepScrollWhile(const std::function<void()>& show)
{
    const int scrolled = verticalScrollBar()->value();
    show();
    verticalScrollBar()->setValue(scrolled);
}

void RichTextView::SetBackgroundColour(ColourValue colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, ToQColor(colour));
    setPalette(colours);
}

qint32 RichTextView::PositionAt(const QPoint& point) const
{
    return cursorForPosition(point).position();
}

void RichTextView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT mouseAction(MouseAction::Click, event->position().toPoint());
    else if (event->button() == Qt::RightButton)
        Q_EMIT mouseAction(MouseAction::RightClick, event->position().toPoint());
    QTextEdit::mousePressEvent(event);
}

void RichTextView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT mouseAction(MouseAction::DoubleClick,
                                    event->position().toPoint());
    QTextEdit::mouseDoubleClickEvent(event);
}

void RichTextView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QTextEdit::wheelEvent(event);
        return;
    }
    // A mouse wheel's notch is 120 eighths of a degree; a touchpad sends
    // smaller turns, which add up to a step.
    constexpr int NotchTurn = 120;
    m_zoomWheelTurn += event->angleDelta().y();
    const int steps = m_zoomWheelTurn / NotchTurn;
    m_zoomWheelTurn -= steps * NotchTurn;
    if (steps != 0)
        Q_EMIT zoomRequested(steps);
    event->accept();
}

void RichTextView::contextMenuEvent(QContextMenuEvent* event)
{
    // The owner offers its own menu on the right button press.
    event->accept();
}

QString RichTextView::WordAt(const QPoint& point) const
{
    return WordAtPosition(PositionAt(point));
}

QString RichTextView::WordAtCaret() const
{
    return WordAtPosition(textCursor().position());
}

QString RichTextView::WordAtPosition(qint32 position) const
{
    const qint32 first = position > PickReach ? position - PickReach : 0;
    const QString window = m_text.mid(first, position + PickReach - first);
    return PickWordFromWindow(window, position - first);
}
