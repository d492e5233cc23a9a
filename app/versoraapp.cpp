#include "app/versoraapp.h"

#include "app/mainframe.h"
#include "app/messageboxerrorsink.h"
#include "app/profile.h"
#include "app/versoradoc.h"
#include "appearance/stylesheet.h"

#include <QIcon>

CVersoraApp::CVersoraApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Versora"));
    setApplicationVersion(QStringLiteral("1.0"));
    setWindowIcon(QIcon(QStringLiteral(":/versora.png")));
}

CVersoraApp::~CVersoraApp()
{
    SetErrorSink(nullptr);
}

bool CVersoraApp::InitInstance()
{
    m_errorBox = std::make_unique<MessageBoxErrorSink>();
    SetErrorSink(m_errorBox.get());
    SetUpSettingsFile();
    // Loaded here as well as by every Bible page, so that a run without any
    // translation still saves the user's colours and font rather than blanks.
    LoadStyleSheet();
    BuildDocumentHeader();
    m_document = std::make_unique<CVersoraDoc>();
    m_frame = std::make_unique<CMainFrame>();
    m_frame->OnInitialUpdate();
    m_frame->show();
    m_frame->RestoreWindowPlacement();
    return true;
}
