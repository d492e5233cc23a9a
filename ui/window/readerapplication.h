#pragma once

#include <QApplication>

#include <memory>

#include "ui/window/readerprogram.h"

class MessageBoxErrorSink;

// The application: sets up the settings file, loads the saved reading state,
// builds the main window, shows it on the saved chapter and restores its
// saved placement.
class ReaderApplication : public QApplication {
    Q_OBJECT

public:
    ReaderApplication(int& argc, char** argv);
    ~ReaderApplication() override;

    // Installs the error box and opens the reader (ReaderProgram).
    void Start();

    [[nodiscard]] MainWindow* Window() const { return m_program ? &m_program->Frame() : nullptr; }

private:
    std::unique_ptr<MessageBoxErrorSink> m_errorBox;
    std::unique_ptr<ReaderProgram> m_program;
};
