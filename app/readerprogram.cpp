#include "app/readerprogram.h"

#include "app/mainframe.h"
#include "app/profile.h"
#include "app/savedreading.h"
#include "appearance/stylesheet.h"
#include "scripture/modulecatalogue.h"
#include "session/readingsession.h"

ReaderProgram::ReaderProgram()
{
    SetUpSettingsFile();
    // What the start writes (the pages' modules remember that they took the
    // password) is one save when the window stands, not one per module.
    const ProfileWriteBatch oneSave;
    LoadStyleSheet();
    BuildDocumentHeader();
    m_session = std::make_unique<ReadingSession>(LoadSavedReading());
    BuildModuleCatalogue(TranslationList, TranslationCatalogue());
    BuildModuleCatalogue(DictionaryList, DictionaryCatalogue());
    m_frame = std::make_unique<CMainFrame>(*m_session);
    m_frame->OnInitialUpdate();
    m_frame->show();
    m_frame->RestoreWindowPlacement();
}

ReaderProgram::~ReaderProgram() = default;
