#include "ui/window/readerpane.h"

#include "ui/window/pagesheet.h"
#include "ui/window/firststartpanel.h"
#include "core/library/modulecatalogue.h"
#include "core/session/readingsession.h"

#include <QVBoxLayout>

ReaderPane::ReaderPane(SheetKind sheetKind, ReadingSession& session, Settings& settings,
                       const QString& importerPath, QWidget* parent)
    : QWidget(parent), m_sheetKind(sheetKind), m_session(session), m_settings(settings),
      m_importerPath(importerPath)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void ReaderPane::CreateSheet()
{
    if (m_sheetCreated)
        return;
    if (m_sheetKind == SheetKind::Translations && m_session.Texts().Translations().isEmpty()) {
        ShowNoTranslationMessage();
        return;
    }
    m_sheet = new PageSheet(m_sheetKind, m_session, m_settings, this);
    layout()->addWidget(m_sheet);
    m_sheetCreated = true;
}

void ReaderPane::ShowNoTranslationMessage()
{
    // An installed program looks in several folders; imports go into the first.
    auto* panel = new FirstStartPanel(ModuleFolders(), m_importerPath, this);
    connect(panel, &FirstStartPanel::modulesBuilt, this, &ReaderPane::modulesInstalled);
    layout()->addWidget(panel);
}
