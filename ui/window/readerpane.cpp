/*
 * Fills one pane with its sheet, or with the first-start panel when the session has no
 * translations, and swaps the translation sheet with the side-by-side page. Both views stay in the
 * same layout and are hidden in turn, so neither is rebuilt on a switch. Keyboard focus follows
 * the text if it was inside the view that is put away.
 */
#include "ui/window/readerpane.h"

#include "ui/window/pagesheet.h"
#include "ui/window/firststartpanel.h"
#include "ui/pages/biblepage.h"
#include "ui/pages/sidebysidepage.h"
#include "core/library/modulecatalogue.h"
#include "core/session/readingsession.h"

#include <QApplication>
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
    // The bottom sheet is built even without translations; the panel takes the place of the
    // translation sheet alone.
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
    // Signal to signal: the pane does not refill itself but passes the news on.
    connect(panel, &FirstStartPanel::modulesBuilt, this, &ReaderPane::modulesInstalled);
    layout()->addWidget(panel);
}

void ReaderPane::ShowSideBySide(const QList<qsizetype>& translations)
{
    // While the first-start panel is up there is no sheet to replace.
    if (!m_sheet)
        return;
    // Made at first use and kept. A further call with another list enters the same page again.
    if (!m_sideBySide) {
        m_sideBySide = new SideBySidePage(m_session, this);
        layout()->addWidget(m_sideBySide);
    }
    // Asked before hide(), which takes the focus away from a hidden page. If no widget has the
    // focus the answer is false, and the focus is left alone.
    const bool readingInSheet = m_sheet->isAncestorOf(QApplication::focusWidget());
    m_sheet->hide();
    m_sideBySide->show();
    // The text is laid out at the width the page has when it shows the chapter.
    layout()->activate();
    m_sideBySide->Enter(translations);
    if (readingInSheet)
        m_sideBySide->TextView()->setFocus(Qt::OtherFocusReason);
}

void ReaderPane::ShowSheet()
{
    if (!ShowsSideBySide())
        return;
    const bool readingSideBySide = m_sideBySide->isAncestorOf(QApplication::focusWidget());
    m_sideBySide->Leave();
    m_sideBySide->hide();
    m_sheet->show();
    // The session names the front page, so the focus goes to the translation it holds in front
    // now, which need not be the one in front when the sheet was hidden.
    if (BiblePage* page = m_sheet->BibleInFront(); readingSideBySide && page)
        page->TextView()->setFocus(Qt::OtherFocusReason);
}

bool ReaderPane::ShowsSideBySide() const
{
    // isHidden tells whether the page itself was hidden; isVisible would also be false while the
    // window is not yet shown.
    return m_sideBySide && !m_sideBySide->isHidden();
}

QWidget* ReaderPane::PageInFront()
{
    if (ShowsSideBySide())
        return m_sideBySide;
    return m_sheet ? m_sheet->currentWidget() : this;
}
