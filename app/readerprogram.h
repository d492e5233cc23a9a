#pragma once

#include <memory>

class CMainFrame;
class ReadingSession;

// What the program opens at start, in the order that matters: the settings
// file; the style sheet and document header, so that even a run without any
// translation saves the user's colours and font rather than blanks; the
// saved reading state and the module catalogues; the main window and its
// panes' first updates; then the window, shown where it was left.
class ReaderProgram {
public:
    ReaderProgram();
    ~ReaderProgram();
    ReaderProgram(const ReaderProgram&) = delete;
    ReaderProgram& operator=(const ReaderProgram&) = delete;

    [[nodiscard]] CMainFrame& Frame() const { return *m_frame; }
    [[nodiscard]] ReadingSession& Session() const { return *m_session; }

private:
    // In this order, so that the window closes before the session goes: its
    // panes still read the session as they close.
    std::unique_ptr<ReadingSession> m_session;
    std::unique_ptr<CMainFrame> m_frame;
};
