#pragma once

#include "appearance/stylesheet.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

struct RichDocument;

// The read-only rich text control of the Bible and Lookup pages. It shows an
// RTF document and offers the operations the pages mark and pick text with.
// Every position counts one per character and one per paragraph end, the same
// in all of them.
//
// Laying text out is what showing costs: each change to the shown document
// lays out its paragraphs again and each selection brings itself into view.
// So a display that streams in a document and then marks it holds the display
// (HeldDisplay below): the document is built and marked before the control
// lays it out, and the last selection is brought into view once at the end.
class CAutoRichEditCtrl : public QTextEdit {
    Q_OBJECT

public:
    // The mouse messages the owner hears before the control handles them.
    enum class MouseMessage { LeftButtonDown, RightButtonDown, LeftButtonDoubleClick };

    explicit CAutoRichEditCtrl(QWidget* parent = nullptr);

    // Replaces the whole content with the RTF document.
    void StreamInRtf(const QString& rtf);
    void ShowRichDocument(const RichDocument& document);
    void ShowPlainText(const QString& text);

    // The first match of `text` without regard to case that lies wholly in
    // [from, to) (to = -1: to the end); a match may be part of a longer word.
    // -1 when there is none.
    [[nodiscard]] qint32 FindText(const QString& text, qint32 from = 0, qint32 to = -1) const;

    // Selects [start, end) and brings the selection into view.
    void SetSel(qint32 start, qint32 end);
    // Leaves the caret where it is and selects nothing.
    void ClearSelection();
    [[nodiscard]] qint32 SelectionStart() const;
    [[nodiscard]] qint32 SelectionEnd() const;
    [[nodiscard]] QString GetSelText() const;
    void ApplySelectionCharFormat(const QTextCharFormat& format);

    // Gives the selected text the colour, then collapses the selection to
    // its end.
    void ColourSelection(ColourValue colour);
    // Gives the selected text the background; the selection stays.
    void SetSelectionBackground(ColourValue colour);

    void SetBackgroundColour(ColourValue colour);

    // The position of the character at a point of the viewport.
    [[nodiscard]] qint32 CharFromPos(const QPoint& point) const;
    [[nodiscard]] qint32 GetTextLength() const;
    [[nodiscard]] const QString& Text() const { return m_text; }

    // While the display is held, a document streamed in is built and changed
    // out of sight; the selection operations work on it as usual. Releasing
    // the last hold shows it with the selection made last, in view.
    void HoldDisplay();
    void ReleaseDisplay();

Q_SIGNALS:
    // Emitted before the control processes the message, with the position in
    // viewport coordinates; the control then handles it as usual.
    void MouseMessageFiltered(CAutoRichEditCtrl::MouseMessage message, const QPoint& position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    [[nodiscard]] QTextDocument* NewDocument();
    // Shows the document, or keeps it to show when the display is released.
    void Present(QTextDocument* built);
    [[nodiscard]] QTextDocument* WorkingDocument() const;
    [[nodiscard]] QTextCursor WorkingCursor() const;
    void SetWorkingCursor(const QTextCursor& cursor);

    QString m_text;                     // the plain text, position for position
    qint32 m_holds = 0;                 // how many holds of the display are in force
    QTextDocument* m_pending = nullptr; // streamed in while held, not shown yet
    QTextCursor m_heldCursor;           // the selection while held
};

// Holds the control's display for its lifetime.
class HeldDisplay {
public:
    explicit HeldDisplay(CAutoRichEditCtrl& control) : m_control(control) { m_control.HoldDisplay(); }
    ~HeldDisplay() { m_control.ReleaseDisplay(); }
    HeldDisplay(const HeldDisplay&) = delete;
    HeldDisplay& operator=(const HeldDisplay&) = delete;

private:
    CAutoRichEditCtrl& m_control;
};

[[nodiscard]] QColor ToQColor(ColourValue colour);
