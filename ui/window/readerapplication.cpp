#include "ui/window/readerapplication.h"

#include "ui/window/messageboxerrorsink.h"
#include "ui/window/readerprogram.h"
#include "core/library/installation.h"

#include <QIcon>

namespace {

// The icon at each size it was rendered at, so that no size is scaled from
// another; the same artwork as the installed icons.
QIcon ApplicationIcon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/versora-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

ReaderApplication::ReaderApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // The application name is also the window's class (StartupWMClass of the
    // desktop entry); the desktop file name is its id on Wayland.
    setApplicationName(QStringLiteral("Versora"));
    setApplicationVersion(ApplicationVersion());
    setDesktopFileName(ApplicationId());
    setWindowIcon(ApplicationIcon());
}

ReaderApplication::~ReaderApplication()
{
    SetErrorSink(nullptr);
}

void ReaderApplication::Start()
{
    m_errorBox = std::make_unique<MessageBoxErrorSink>();
    SetErrorSink(m_errorBox.get());
    m_program = std::make_unique<ReaderProgram>(ImporterPath(QCoreApplication::applicationDirPath()));
}
