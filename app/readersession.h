#pragma once

#include <memory>

class CMainFrame;
class CVersoraDoc;

// What the program opens at start, in the order that matters: the settings
// file; the style sheet and document header, so that even a run without any
// translation saves the user's colours and font rather than blanks; the
// document, which reads the saved reading state; the main window and its
// panes' first updates; then the window, shown where it was left.
class ReaderSession {
public:
    ReaderSession();
    ~ReaderSession();
    ReaderSession(const ReaderSession&) = delete;
    ReaderSession& operator=(const ReaderSession&) = delete;

    [[nodiscard]] CMainFrame& Frame() const { return *m_frame; }

private:
    // In this order, so that the window closes before the document goes:
    // its pages still read the document's state as they close.
    std::unique_ptr<CVersoraDoc> m_document;
    std::unique_ptr<CMainFrame> m_frame;
};
