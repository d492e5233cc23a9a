/*
 * Starts as an empty pane and is filled by OnInitialUpdate(), either with its sheet or, when there
 * is no translation to show, with the panel of the first start.
 */
#include "ui/window/versoraview.h"

#include "ui/window/biblesheet.h"
#include "ui/window/firststartpanel.h"
#include "core/scripture/modulecatalogue.h"

#include <QVBoxLayout>

CVersoraView::CVersoraView(int sheetKind, ReadingSession& session, const QString& importerPath,
                           QWidget* parent)
    : QWidget(parent), m_nSheetKind(sheetKind), m_session(session), m_importerPath(importerPath)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void CVersoraView::OnInitialUpdate()
{
    if (m_bSheetCreated)
        return;
    // Only the translation sheet depends on the catalogue; the other kind is built even when it is
    // empty. With the panel in its place, Sheet() stays null.
    if (m_nSheetKind == CBibleSheet::TranslationSheet && TranslationCatalogue().count == 0) {
        ShowNoTranslationMessage();
        return;
    }
    m_pSheet = new CBibleSheet(m_nSheetKind, m_session, this);
    layout()->addWidget(m_pSheet);
    m_bSheetCreated = true;
}

void CVersoraView::ShowNoTranslationMessage()
{
    // An installed program looks in several folders; imports go into the first.
    auto* panel = new CFirstStartPanel(ModuleFolders(), m_importerPath, this);
    connect(panel, &CFirstStartPanel::modulesBuilt, this, &CVersoraView::modulesInstalled);
    layout()->addWidget(panel);
}
