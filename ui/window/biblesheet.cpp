/*
 * One class serves as either of two tabbed sheets, the kind given to the constructor deciding
 * which pages it adds. Pages are activated when their tab comes to the front. On the translation
 * sheet the session's chapter and search requests are also passed to whichever page is in front at
 * that moment.
 */
#include "ui/window/biblesheet.h"

#include "core/errors/handlerguard.h"
#include "ui/pages/lookuppage.h"
#include "ui/pages/biblepage.h"
#include "core/scripture/modulecatalogue.h"
#include "ui/pages/searchpage.h"
#include "core/session/readingsession.h"

#include <QTabBar>

CBibleSheet::CBibleSheet(int kind, ReadingSession& session, QWidget* parent)
    : QTabWidget(parent), m_nSheetKind(kind), m_session(session)
{
    // Tabs stay in one row and scroll when they do not fit.
    tabBar()->setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
    setDocumentMode(true);
    if (kind == TranslationSheet)
        AddTranslationPages();
    else
        AddBottomPages();
    // Only now, with every page added and every module opened, does a page
    // come to the front.
    connect(this, &QTabWidget::currentChanged, this, &CBibleSheet::OnTabChanged);
    // The first tab became current while the pages were being added, before the signal was
    // connected, so its activation has to be made by hand. A sheet without pages has nothing to
    // activate.
    if (count() > 0)
        OnTabChanged(0);
}

CBiblePage* CBibleSheet::BiblePage(int index) const
{
    // Gives nullptr both for an index out of range and for a slot that no translation filled.
    return index >= 0 && index < int(m_arrBiblePages.size()) ? m_arrBiblePages[index] : nullptr;
}

void CBibleSheet::AddTranslationPages()
{
    const ModuleCatalogue& translations = TranslationCatalogue();
    // The loop also ends when the array's 10 slots are full. Slot, tab and catalogue index are the
    // same number.
    for (qint32 i = 0; i < translations.count && i < qint32(m_arrBiblePages.size()); ++i) {
        const QString code = translations.Code(i);
        auto* page = new CBiblePage(m_session, this);
        m_arrBiblePages[i] = page;
        addTab(page, code);
        page->OpenModule(ModulePath(code));
    }
    connect(&m_session, &ReadingSession::chapterRequested, this, [this] {
        if (CBiblePage* page = PageInFront())
            GuardHandler(u"carry out the reader command", [page] { page->ShowChapter(); });
    });
    connect(&m_session, &ReadingSession::searchRequested, this, [this] {
        if (CBiblePage* page = PageInFront())
            GuardHandler(u"carry out the reader command", [page] { page->RunSearch(); });
    });
}

CBiblePage* CBibleSheet::PageInFront() const
{
    // The cast gives nullptr when there is no current tab or it is not a Bible page, which is why
    // both callers test it.
    return qobject_cast<CBiblePage*>(currentWidget());
}

void CBibleSheet::AddBottomPages()
{
    m_pSearchPage = new CSearch(m_session, this);
    addTab(m_pSearchPage, QStringLiteral("Search"));
    m_pLookupPage = new CLookupPage(m_session, this);
    addTab(m_pLookupPage, QStringLiteral("Lookup"));
    // The Lookup page must hear look-up requests before it was ever shown.
    m_pLookupPage->EnsureCreated();
}

void CBibleSheet::OnTabChanged(int index)
{
    // An index of -1, which Qt sends when no tab is left, yields no widget, and the cast then
    // skips the call.
    if (auto* page = qobject_cast<CPropertyPage*>(widget(index)))
        GuardHandler(u"bring the page to the front", [page] { page->Activate(); });
}
