#pragma once

#include "ui/controls/sheetpage.h"

#include <QString>

class BodyView;
class QPushButton;
class ReadingSession;

// The Compare page: the active verse in every open translation, each under
// its name, following the verse as the Commentary page does: it reads only
// while it is in front and catches up when it comes to the front. "Copy"
// puts the verse on the clipboard a line per translation, each led by its
// reference.
class ComparePage : public SheetPage {
    Q_OBJECT

public:
    ComparePage(ReadingSession& session, QWidget* parent);

    [[nodiscard]] BodyView* Text() const { return m_text; }
    [[nodiscard]] QPushButton* CopyButton() const { return m_copy; }

    void CopyComparison() const;

protected:
    void CreateContent() override;
    void ComeToFront() override;

private:
    void FollowActiveVerse();

    ReadingSession& m_session;
    QPushButton* m_copy = nullptr;
    BodyView* m_text = nullptr;
    QString m_copied; // what Copy puts on the clipboard
};
