#include "ui/controls/richtextview.h"

#include "core/text/richtext.h"
#include "core/text/rtfreader.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace {

QTextCharFormat ToTextFormat(const CharacterFormat& format)
{
    QTextCharFormat text;
    text.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    text.setFontItalic(format.italic);
    text.setFontUnderline(format.underline);
    if (format.colour)
        text.setForeground(ToQColor(*format.colour));
    if (format.background)
        text.setBackground(ToQColor(*format.background));
    if (!format.fontFace.isEmpty())
        text.setFontFamilies({format.fontFace});
    if (format.halfPoints > 0)
        text.setFontPointSize(format.halfPoints / 2.0);
    if (format.vertical == VerticalPosition::Superscript)
        text.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (format.vertical == VerticalPosition::Subscript)
        text.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    return text;
}

// A chapter uses a handful of formats over thousands of runs; each is
// converted once.
class TextFormats {
public:
    [[nodiscard]] const QTextCharFormat& For(const CharacterFormat& format)
    {
        for (const auto& [known, text] : m_formats)
            if (known == format)
                return text;
        return m_formats.emplace_back(format, ToTextFormat(format)).second;
    }

private:
    std::vector<std::pair<CharacterFormat, QTextCharFormat>> m_formats;
};

} // namespace

QColor ToQColor(ColourValue colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

RichTextView::RichTextView(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setAcceptRichText(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void RichTextView::StreamInRtf(const QString& rtf)
{
    ShowRichDocument(ReadRtf(rtf));
}

void RichTextView::ShowRichDocument(const RichDocument& document, qint32 caret)
{
    QTextDocument* built = NewDocument();
    TextFormats formats;
    QTextCursor cursor(built);
    // One edit: the cursor does not look for its place on screen after every
    // run, and the document reports one change instead of one per run.
    cursor.beginEditBlock();
    for (qsizetype i = 0; i < document.paragraphs.size(); ++i) {
        const RichParagraph& paragraph = document.paragraphs.at(i);
        const QTextCharFormat mark = formats.For(paragraph.markFormat);
        if (i == 0)
            cursor.setBlockCharFormat(mark);
        else
            cursor.insertBlock(QTextBlockFormat(), mark);
        for (const TextRun& run : paragraph.runs)
            cursor.insertText(run.text, formats.For(run.format));
    }
    cursor.endEditBlock();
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

void RichTextView::SetBackgroundColour(ColourValue colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, ToQColor(colour));
    setPalette(colours);
}

qint32 RichTextView::CharFromPos(const QPoint& point) const
{
    return cursorForPosition(point).position();
}

void RichTextView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT MouseMessageFiltered(MouseMessage::LeftButtonDown, event->position().toPoint());
    else if (event->button() == Qt::RightButton)
        Q_EMIT MouseMessageFiltered(MouseMessage::RightButtonDown, event->position().toPoint());
    QTextEdit::mousePressEvent(event);
}

void RichTextView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT MouseMessageFiltered(MouseMessage::LeftButtonDoubleClick,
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
