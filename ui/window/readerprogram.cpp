#include "ui/window/readerprogram.h"

#include "ui/window/mainwindow.h"
#include "core/modules/modulepassword.h"
#include "core/session/savedreading.h"
#include "core/library/furthermodules.h"
#include "core/session/readingsession.h"
#include "core/session/studymarksource.h"
#include "core/errors/errorreport.h"
#include "core/study/studyerror.h"
#include "core/study/studyfolder.h"
#include "core/study/studystore.h"

#include <QFile>

ReaderProgram::ReaderProgram(const QString& importerPath)
    : m_importerPath(importerPath), m_settings(Settings::InConfigFolder())
{
    OpenStudy();
    OpenWindow(false);
}

ReaderProgram::~ReaderProgram() = default;

// A damaged file is moved aside as it fails, and a new one then takes its
// place; any other failure would only fail again. Either is said once.
void ReaderProgram::OpenStudy()
{
    const QString path = DefaultStudyPath();
    for (int attempt = 0; attempt < 2 && !m_study; ++attempt) {
        try {
            m_study = std::make_unique<StudyStore>(path);
            m_studyFailure.clear();
            m_replacedDamagedStudy = attempt > 0;
        } catch (const StudyError& error) {
            if (attempt == 0)
                ReportMessage(error.Message());
            m_studyFailure = error.Message();
            if (QFile::exists(path))
                return;
        }
    }
}

void ReaderProgram::OpenWindow(bool fromGenesis)
{
    // What the start writes (the translations' modules remember that they
    // took the password) is one save when the window stands, not one per
    // module.
    const SettingsWriteBatch oneSave(m_settings);
    SavedReading saved = LoadSavedReading(m_settings);
    if (fromGenesis)
        saved.currentReference = Reference{1, 1, 1};
    m_session = std::make_unique<ReadingSession>(saved);
    if (m_study)
        m_session->AddMarkSource(StudyMarkSource(*m_study));
    m_session->Look().Load(m_settings);
    m_session->SetModules(FindInstalledModules());
    m_session->OpenTranslations(ConfiguredModuleKey(m_settings));
    m_frame = std::make_unique<MainWindow>(*m_session, m_settings, m_importerPath,
                                           OpenedStudy{m_study.get(), m_studyFailure, m_replacedDamagedStudy});
    // Queued: the window goes while none of its own calls is running.
    connect(m_frame.get(), &MainWindow::modulesInstalled, this, &ReaderProgram::StartOver,
            Qt::QueuedConnection);
    m_frame->FillPanes();
    m_frame->show();
    m_frame->RestoreWindowPlacement();
}

void ReaderProgram::StartOver()
{
    m_frame->close(); // saves the placement, so the new window stands where this one did
    m_frame.reset();
    m_session.reset();
    OpenWindow(true);
}
