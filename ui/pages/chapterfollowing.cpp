/*
 * Ties a chapter view to the session by signal connections that end with the owner. Whether the
 * view is following is asked anew at each signal, so one set of connections serves a view as it
 * moves to the front and back. The session and the text are held by reference and must live as
 * long as these connections can fire.
 */
#include "ui/pages/chapterfollowing.h"

#include "core/errors/handlerguard.h"
#include "core/session/readingsession.h"
#include "ui/controls/richtextview.h"

void FollowSessionChapters(QObject& owner, ReadingSession& session, RichTextView& text,
                           ChapterFollowing following)
{
    QObject::connect(&text, &RichTextView::zoomRequested, &owner, [&session](int steps) {
        GuardHandler(u"change the reading size", [&] { session.Look().ZoomBy(steps); });
    });
    // Does not ask whether the view is following, so views at the back get the new background too.
    QObject::connect(&session.Look(), &ReadingLook::lookChanged, &owner, [&session, &text] {
        text.SetBackgroundColour(session.Look().Shown().background);
    });
    QObject::connect(&session, &ReadingSession::chapterRequested, &owner, [following] {
        if (following.following())
            GuardHandler(u"carry out the reader command", following.showChapter);
    });
    QObject::connect(&session, &ReadingSession::activeVerseChanged, &owner, [following] {
        if (following.following())
            GuardHandler(u"carry out the reader command", following.moveActiveLabel);
    });
    // showMarks sets the whole text anew, which by itself could lose the reader's place;
    // KeepScrollWhile is wrapped around it for that reason.
    QObject::connect(&session, &ReadingSession::marksChanged, &owner, [following, &text] {
        if (following.following())
            GuardHandler(u"show the marks", [&] { text.KeepScrollWhile(following.showMarks); });
    });
}
