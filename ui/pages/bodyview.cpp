/*
 * Shows document bodies in the reading look and looks up double-clicked words. The body is kept
 * without its header, so a look change can put the same body under the new header without fetching
 * it again. An empty m_shownBody means there is no body to rebuild.
 */
#include "ui/pages/bodyview.h"

#include "core/errors/handlerguard.h"
#include "core/session/readingsession.h"

BodyView::BodyView(ReadingSession& session, QWidget* parent)
    : RichTextView(parent), m_session(session)
{
    connect(this, &RichTextView::mouseAction, this, [this](MouseAction action, const QPoint& position) {
        // Clicks and right clicks cause nothing here.
        if (action == MouseAction::DoubleClick)
            GuardHandler(u"look the word up", [&] { LookUpWordAt(position); });
    });
    connect(this, &RichTextView::zoomRequested, this, [this](int steps) {
        GuardHandler(u"change the reading size", [&] { m_session.Look().ZoomBy(steps); });
    });
    connect(&m_session.Look(), &ReadingLook::lookChanged, this,
            [this] { GuardHandler(u"show the text again", [this] { ShowInLook(); }); });
}

void BodyView::ShowBody(const QString& body)
{
    m_shownBody = body;
    ShowRtf(m_session.Look().Shown().documentHeader + m_shownBody);
}

void BodyView::ShowMessage(const QString& text)
{
    // Without this, the next look change would replace the message with the earlier body.
    m_shownBody.clear();
    SetBackgroundColour(m_session.Look().Shown().background);
    ShowPlainText(text);
}

void BodyView::LookUpWordAt(const QPoint& position)
{
    m_session.LookUp(WordAt(position));
}

void BodyView::ShowInLook()
{
    SetBackgroundColour(m_session.Look().Shown().background);
    // A message stays as it is and only its background changes.
    if (!m_shownBody.isEmpty())
        ShowRtf(m_session.Look().Shown().documentHeader + m_shownBody);
}
