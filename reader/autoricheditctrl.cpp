/*
 * Builds a text document from parsed RTF and keeps a plain copy of it in m_text. Searching and
 * picking text read the copy, while selecting and colouring go through text cursors, so both must
 * count positions alike and are replaced together. The formatting calls act on the current
 * selection, so a caller selects with SetSel first.
 */
#include "reader/autoricheditctrl.h"

#include "reader/richtext.h"
#include "reader/rtfreader.h"

#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A colour, face or size the run does not give is left unset, so the document's own default shows
// through.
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
    // RTF sizes come in half points: 25 gives 12.5 points. Zero means no size was given, and Qt
    // accepts only sizes above zero.
    if (format.halfPoints > 0)
        text.setFontPointSize(format.halfPoints / 2.0);
    if (format.vertical == VerticalPosition::Superscript)
        text.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (format.vertical == VerticalPosition::Subscript)
        text.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    return text;
}

} // namespace

QColor ToQColor(ColourValue colour)
{
    // Red sits in the lowest byte: 0xFF8000 gives red 0, green 128 and blue 255.
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

CAutoRichEditCtrl::CAutoRichEditCtrl(QWidget* parent) : QTextEdit(parent)
{
    // Read-only stops the user's edits only; formatting through a QTextCursor still works, which
    // the marking relies on.
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setAcceptRichText(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void CAutoRichEditCtrl::StreamInRtf(const QString& rtf)
{
    ShowRichDocument(ReadRtf(rtf));
}

void CAutoRichEditCtrl::ShowRichDocument(const RichDocument& document)
{
    // Built into a fresh document in one pass, laid out once when it is set.
    auto* built = new QTextDocument(this);
    // The settings of the document being replaced do not carry over, so undo is switched off again
    // and the margin copied.
    built->setUndoRedoEnabled(false);
    built->setDocumentMargin(this->document()->documentMargin());
    QTextCursor cursor(built);
    for (qsizetype i = 0; i < document.paragraphs.size(); ++i) {
        const RichParagraph& paragraph = document.paragraphs.at(i);
        const QTextCharFormat mark = ToTextFormat(paragraph.markFormat);
        // A new document already has one empty block. Inserting another for the first paragraph
        // would leave a blank line on top and shift each position by one against m_text.
        if (i == 0)
            cursor.setBlockCharFormat(mark);
        else
            cursor.insertBlock(QTextBlockFormat(), mark);
        for (const TextRun& run : paragraph.runs)
            cursor.insertText(run.text, ToTextFormat(run.format));
    }
    // The text control deletes only its own first document; the ones built
    // here are children of the editor, and without this every chapter ever
    // shown would stay in memory until the window closes.
    QTextDocument* previous = this->document();
    // Asked before setDocument, because that call may itself delete a document the text control
    // owns, and the pointer could then no longer be read.
    const bool builtHere = previous->parent() == this;
    setDocument(built);
    if (builtHere)
        delete previous;
    m_text = PlainText(document);
}

void CAutoRichEditCtrl::ShowPlainText(const QString& text)
{
    setPlainText(text);
    m_text = document()->toPlainText();
}

qint32 CAutoRichEditCtrl::FindText(const QString& text, qint32 from, qint32 to) const
{
    if (text.isEmpty())
        return -1;
    // A negative end means the whole text, and an end past the text is cut to its length.
    const qsizetype limit = to < 0 ? m_text.size() : qMin<qsizetype>(to, m_text.size());
    const qsizetype found = m_text.indexOf(text, qMax(0, from), Qt::CaseInsensitive);
    // Testing the first match is enough, as later ones end further on. A four-letter word found at
    // 7 ends at 11, so with an end of 10 the result is -1.
    return found >= 0 && found + text.size() <= limit ? qint32(found) : -1;
}

void CAutoRichEditCtrl::SetSel(qint32 start, qint32 end)
{
    // characterCount includes the final paragraph end: "abc" counts 4, and the last valid cursor
    // position is 3. Positions outside the document are pulled to its nearest end.
    const int last = qMax(0, document()->characterCount() - 1);
    QTextCursor cursor(document());
    cursor.setPosition(qBound(0, start, last));
    // The anchor stays at start and the caret goes to end, so it is the end that is scrolled into
    // view.
    cursor.setPosition(qBound(0, end, last), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void CAutoRichEditCtrl::ClearSelection()
{
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
}

qint32 CAutoRichEditCtrl::SelectionStart() const
{
    return textCursor().selectionStart();
}

qint32 CAutoRichEditCtrl::SelectionEnd() const
{
    return textCursor().selectionEnd();
}

QString CAutoRichEditCtrl::GetSelText() const
{
    // Taken from m_text because a cursor's selectedText would give U+2029 at paragraph ends
    // instead of a newline.
    return m_text.mid(SelectionStart(), SelectionEnd() - SelectionStart());
}

QTextCharFormat CAutoRichEditCtrl::SelectionCharFormat() const
{
    return textCursor().charFormat();
}

void CAutoRichEditCtrl::ApplySelectionCharFormat(const QTextCharFormat& format)
{
    // Merging changes only the properties set in the format, so bold or size survive a change of
    // colour. textCursor() returns a copy, but its edits reach the shared document.
    textCursor().mergeCharFormat(format);
}

void CAutoRichEditCtrl::ColourSelection(ColourValue colour)
{
    QTextCharFormat format;
    format.setForeground(ToQColor(colour));
    QTextCursor cursor = textCursor();
    cursor.mergeCharFormat(format);
    // Collapsing takes away the selection highlight, which would otherwise cover the new colour.
    cursor.setPosition(cursor.selectionEnd());
    setTextCursor(cursor);
}

void CAutoRichEditCtrl::SetSelectionBackground(ColourValue colour)
{
    QTextCharFormat format;
    format.setBackground(ToQColor(colour));
    textCursor().mergeCharFormat(format);
}

void CAutoRichEditCtrl::SetBackgroundColour(ColourValue colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, ToQColor(colour));
    setPalette(colours);
}

qint32 CAutoRichEditCtrl::CharFromPos(const QPoint& point) const
{
    // A point beside the text gives the nearest cursor position, not an error value.
    return cursorForPosition(point).position();
}

qint32 CAutoRichEditCtrl::GetTextLength() const
{
    return qint32(m_text.size());
}

void CAutoRichEditCtrl::mousePressEvent(QMouseEvent* event)
{
    // The signal goes out first, so a directly connected owner still finds the old caret and
    // selection. Other buttons go straight to the base class.
    if (event->button() == Qt::LeftButton)
        Q_EMIT MouseMessageFiltered(MouseMessage::LeftButtonDown, event->position().toPoint());
    else if (event->button() == Qt::RightButton)
        Q_EMIT MouseMessageFiltered(MouseMessage::RightButtonDown, event->position().toPoint());
    QTextEdit::mousePressEvent(event);
}

void CAutoRichEditCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT MouseMessageFiltered(MouseMessage::LeftButtonDoubleClick,
                                    event->position().toPoint());
    QTextEdit::mouseDoubleClickEvent(event);
}

void CAutoRichEditCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    // The owner offers its own menu on the right button press.
    event->accept();
}
