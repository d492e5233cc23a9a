#pragma once

#include "ui/controls/textdocumentfill.h"
#include "core/style/colourvalue.h"

#include <QTextEdit>

#include <functional>

struct RichDocument;

// The read-only rich text control of the Bible and Lookup pages. It shows a
// document of styled runs and tells where a point of it is; the pages mark
// their documents before they hand them over. Every position counts one per
// character and one per paragraph end, as RichDocument counts.
//
// Laying text out is what showing costs: a document is built whole before
// the control lays it out, and is then laid out once, at the control's width.
class RichTextView : public QTextEdit {
    Q_OBJECT

public:
    // What the mouse did, which the owner hears before the control handles it.
    enum class MouseAction { Click, RightClick, DoubleClick };

    explicit RichTextView(QWidget* parent = nullptr);

    // Replaces the whole content with the RTF document.
    void ShowRtf(const QString& rtf);
    // Replaces the whole content with the document and puts the caret at
    // `caret`, in view.
    void ShowRichDocument(const RichDocument& document, qint32 caret = 0);
    void ShowPlainText(const QString& text);
    // Replaces the whole content with a document `fill` builds (a table of
    // several documents side by side) and puts the caret at `caret`, in view.
    void ShowBuiltDocument(const std::function<void(QTextDocument&)>& fill, qint32 caret = 0);
    // Shows the formats the document now has in [start, end) of the shown
    // one, whose text it must have.
    void ShowFormats(const RichDocument& document, qint32 start, qint32 end);
    // Moves the caret there, selecting nothing, and brings it into view.
    void PlaceCaret(qint32 position);
    // Scrolls the line of `position` near the top, one line below it (as far
    // as the text goes), so that what begins there is seen whole when it fits;
    // the caret stays in view.
    void ScrollNearTop(qint32 position);
    // Runs `show`, which shows the document anew (with a mark more or less),
    // and leaves the text scrolled as it was, so the reader is not moved.
    void KeepScrollWhile(const std::function<void()>& show);

    void SetBackgroundColour(ColourValue colour);

    // The position of the character at a point of the viewport.
    [[nodiscard]] qint32 PositionAt(const QPoint& point) const;
    // The word a double click at a point of the viewport picks, as the
    // look-up takes it: "{Gen-3-16}", "<430>" or a plain word.
    [[nodiscard]] QString WordAt(const QPoint& point) const;
    // The same for the word at the caret, for the keyboard's look-up.
    [[nodiscard]] QString WordAtCaret() const;
    [[nodiscard]] const QString& Text() const { return m_text; }

Q_SIGNALS:
    // Sent before the control handles the press or double click, with its
    // position in viewport coordinates; the control then handles it as usual.
    void mouseAction(RichTextView::MouseAction action, const QPoint& position);
    // The wheel turned with Ctrl held: so many steps in (positive) or out.
    // The control does not zoom itself; the reading size is the owner's.
    void zoomRequested(int steps);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    [[nodiscard]] QTextDocument* NewDocument();
    void Present(QTextDocument* built);
    [[nodiscard]] QString WordAtPosition(qint32 position) const;

    QString m_text; // the plain text, position for position
    int m_zoomWheelTurn = 0; // eighths of a degree not yet made a step
};
