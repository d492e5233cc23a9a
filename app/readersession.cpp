#include "app/readersession.h"

#include "app/mainframe.h"
#include "app/profile.h"
#include "app/versoradoc.h"
#include "appearance/stylesheet.h"

ReaderSession::ReaderSession()
{
    SetUpSettingsFile();
    // What the start writes (the pages' modules remember that they took the
    // password) is one save when the window stands, not one per module.
    const ProfileWriteBatch oneSave;
    LoadStyleSheet();
    BuildDocumentHeader();
    m_document = std::make_unique<CVersoraDoc>();
    m_frame = std::make_unique<CMainFrame>();
    m_frame->OnInitialUpdate();
    m_frame->show();
    m_frame->RestoreWindowPlacement();
}

ReaderSession::~ReaderSession() = default;
