#pragma once

#include "ui/controls/richtextview.h"

class ReadingSession;

// A text control of the pages below the chapter that show a document body
// (core/lookup/lookupdocuments.h): the body goes under the reading look's
// header, in its colours and size, and is shown anew when the look changes;
// Ctrl with the wheel zooms the look, and a double-clicked word (a cross
// reference such as "{John-3-16}", a Strong's number, a plain word) is
// looked up in the session as the Lookup page looks it up.
class BodyView : public RichTextView {
    Q_OBJECT

public:
    BodyView(ReadingSession& session, QWidget* parent);

    void ShowBody(const QString& body);
    // A line of plain text in the look's background, as before any body.
    void ShowMessage(const QString& text);
    void LookUpWordAt(const QPoint& position);

private:
    void ShowInLook();

    ReadingSession& m_session;
    QString m_shownBody;
};
