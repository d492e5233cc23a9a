#pragma once

#include "core/lookup/versecommentary.h"
#include "ui/controls/sheetpage.h"

class BodyView;
class QComboBox;
class ReadingSession;
class Settings;

// The Commentary page: the chosen commentary's comment on the active verse,
// whatever made it active, under the verses the comment covers. It reads
// only while it is in front, and catches up when it comes to the front. A
// box above the text offers the commentaries when more than one is
// installed. A cross reference double-clicked in a comment shows its verse
// in the Lookup page.
class CommentaryPage : public SheetPage {
    Q_OBJECT

public:
    // The settings keep the chosen commentary and give the module key.
    CommentaryPage(ReadingSession& session, Settings& settings, QWidget* parent);

    [[nodiscard]] BodyView* Text() const { return m_text; }
    [[nodiscard]] QComboBox* Choice() const { return m_choice; }

protected:
    void CreateContent() override;
    void ComeToFront() override;

private:
    void FollowActiveVerse();
    void OnCommentaryChosen(int index);

    ReadingSession& m_session;
    VerseCommentary m_commentary;
    QComboBox* m_choice = nullptr;
    BodyView* m_text = nullptr;
};
