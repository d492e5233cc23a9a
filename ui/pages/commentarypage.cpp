/*
 * Shows the chosen commentary's text on the session's current verse. A changed verse, a new choice
 * in the box and the page coming to the front all lead to FollowActiveVerse, which asks
 * m_commentary for a body and hands it to the BodyView.
 */
#include "ui/pages/commentarypage.h"

#include "core/errors/handlerguard.h"
#include "core/session/readingsession.h"
#include "ui/pages/bodyview.h"

#include <QComboBox>
#include <QVBoxLayout>

CommentaryPage::CommentaryPage(ReadingSession& session, Settings& settings, QWidget* parent)
    : SheetPage(parent), m_session(session),
      m_commentary(session.Modules().commentaries, settings), m_choice(new QComboBox(this)),
      m_text(new BodyView(session, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_choice, 0, Qt::AlignLeft);
    layout->addWidget(m_text);
    m_choice->addItems(m_commentary.Names());
    // Box and commentary list share their indexes, so the names must stay in the order Names()
    // gave them.
    m_choice->setCurrentIndex(m_commentary.Chosen());
    m_choice->setVisible(m_choice->count() > 1);
    // Qt sends activated only for a choice by the user, so setting the index above does not start
    // a read.
    connect(m_choice, &QComboBox::activated, this, [this](int index) {
        GuardHandler(u"show the chosen commentary", [&] { OnCommentaryChosen(index); });
    });
    connect(&m_session, &ReadingSession::activeVerseChanged, this, [this] {
        // A verse change missed at the back needs no record: ComeToFront reads the current
        // reference itself.
        if (IsActivePage())
            GuardHandler(u"show the comment on the verse", [this] { FollowActiveVerse(); });
    });
}

void CommentaryPage::CreateContent()
{
    m_text->SetBackgroundColour(m_session.Look().Shown().background);
}

void CommentaryPage::ComeToFront()
{
    FollowActiveVerse();
}

void CommentaryPage::FollowActiveVerse()
{
    // Without a body the text already shown stays.
    if (const std::optional<QString> body =
            m_commentary.BodyFor(EncodeVerseCode(m_session.CurrentReference())))
        m_text->ShowBody(*body);
}

void CommentaryPage::OnCommentaryChosen(int index)
{
    // The choice must come first, since the body is then taken from the commentary just chosen.
    m_commentary.Choose(index);
    FollowActiveVerse();
}
