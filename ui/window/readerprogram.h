#pragma once

#include "core/settings/settings.h"

#include <QObject>
#include <QString>

#include <memory>

class MainWindow;
class ReadingSession;
class StudyStore;

// What the program opens at start, in the order that matters: the settings
// file, the one store of the process, which it hands to all that keep
// something in it; the study file, which the study commands change and every
// chapter shown reads its marks from (one that cannot be opened is said once,
// and the Bible reads on without it); the saved reading state, the style sheet and document
// header, so that even a run without any translation saves the user's
// colours and font rather than blanks, and the module catalogues; the main
// window and its panes' first updates; then the window, shown where it was
// left. When a first start has built modules, the window and the session are
// made anew the same way, on Genesis 1.
class ReaderProgram : public QObject {
    Q_OBJECT

public:
    // `importerPath`: versora-import, which builds modules at a first start.
    explicit ReaderProgram(const QString& importerPath);
    ~ReaderProgram() override;
    ReaderProgram(const ReaderProgram&) = delete;
    ReaderProgram& operator=(const ReaderProgram&) = delete;

    [[nodiscard]] MainWindow& Frame() const { return *m_frame; }
    [[nodiscard]] ReadingSession& Session() const { return *m_session; }

private:
    void OpenStudy();
    void OpenWindow(bool fromGenesis);
    void StartOver();

    QString m_importerPath;
    // In this order, so that the window closes before the session goes, and
    // both before the settings: the panes still read the session as they
    // close, and the window saves into the settings.
    Settings m_settings;
    std::unique_ptr<StudyStore> m_study;
    QString m_studyFailure; // why there is no m_study
    bool m_replacedDamagedStudy = false;
    std::unique_ptr<ReadingSession> m_session;
    std::unique_ptr<MainWindow> m_frame;
};
