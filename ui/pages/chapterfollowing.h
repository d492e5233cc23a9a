#pragma once

#include <functional>

class QObject;
class ReadingSession;
class RichTextView;

// What a view of the current chapter (a translation's page, the
// translations side by side) does while it follows the session.
struct ChapterFollowing {
    std::function<bool()> following;      // whether the session's requests are its own now
    std::function<void()> showChapter;    // the chapter anew, the active verse brought near the top
    std::function<void()> moveActiveLabel; // the current verse moved within the chapter
    std::function<void()> showMarks;      // the chapter anew with its marks, scrolled as the caller left it
};

// Connects the view's text and the session for `owner`: Ctrl with the wheel
// zooms the reading look, every look change gives the text its background,
// and while the view is following, a chapter asked for, a verse made active
// and marks changed are shown (the marks where the reader is, without
// scrolling). A failure in any of them is reported, never thrown.
void FollowSessionChapters(QObject& owner, ReadingSession& session, RichTextView& text,
                           ChapterFollowing following);
