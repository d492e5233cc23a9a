/*
 * Sets the application's name, version and icon, and InitInstance then installs the error sink
 * before it creates the session.
 */
#include "app/versoraapp.h"

#include "app/messageboxerrorsink.h"
#include "app/readersession.h"

#include <QIcon>

CVersoraApp::CVersoraApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Versora"));
    setApplicationVersion(QStringLiteral("1.0"));
    setWindowIcon(QIcon(QStringLiteral(":/versora.png")));
}

CVersoraApp::~CVersoraApp()
{
    // Cleared here because the sink is destroyed after this body.
    SetErrorSink(nullptr);
}

bool CVersoraApp::InitInstance()
{
    m_errorBox = std::make_unique<MessageBoxErrorSink>();
    SetErrorSink(m_errorBox.get());
    m_session = std::make_unique<ReaderSession>();
    return true;
}
