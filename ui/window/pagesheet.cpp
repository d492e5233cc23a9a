#include "ui/window/pagesheet.h"

#include "core/errors/handlerguard.h"
#include "ui/pages/lookuppage.h"
#include "ui/pages/biblepage.h"
#include "core/library/modulecatalogue.h"
#include "ui/pages/searchpage.h"
#include "core/session/readingsession.h"

#include <QTabBar>

PageSheet::PageSheet(int kind, ReadingSession& session, Settings& settings, QWidget* parent)
    : QTabWidget(parent), m_sheetKind(kind), m_session(session), m_settings(settings)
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
    connect(this, &QTabWidget::currentChanged, this, &PageSheet::OnTabChanged);
    if (count() > 0)
        OnTabChanged(0);
}

BiblePage* PageSheet::BibleAt(int index) const
{
    return index >= 0 && index < m_biblePages.size() ? m_biblePages[index] : nullptr;
}

void PageSheet::AddTranslationPages()
{
    const ModuleCatalogue& translations = m_session.Modules().translations;
    for (qint32 i = 0; i < translations.count; ++i) {
        const QString code = translations.Code(i);
        auto* page = new BiblePage(m_session, m_settings, this);
        m_biblePages.append(page);
        addTab(page, code);
        page->OpenModule(ModulePath(code));
    }
    connect(&m_session, &ReadingSession::chapterRequested, this, [this] {
        if (BiblePage* page = PageInFront())
            GuardHandler(u"carry out the reader command", [page] { page->ShowChapter(); });
    });
    connect(&m_session, &ReadingSession::activeVerseMoved, this, [this](quint32 previous) {
        if (BiblePage* page = PageInFront())
            GuardHandler(u"carry out the reader command",
                         [page, previous] { page->MoveActiveLabel(previous); });
    });
    connect(&m_session, &ReadingSession::searchRequested, this, [this] {
        if (BiblePage* page = PageInFront())
            GuardHandler(u"carry out the reader command", [page] { page->RunSearch(); });
    });
}

BiblePage* PageSheet::PageInFront() const
{
    return qobject_cast<BiblePage*>(currentWidget());
}

void PageSheet::AddBottomPages()
{
    m_searchPage = new SearchPage(m_session, this);
    addTab(m_searchPage, QStringLiteral("Search"));
    m_lookupPage = new LookupPage(m_session, m_settings, this);
    addTab(m_lookupPage, QStringLiteral("Lookup"));
    // The Lookup page must hear look-up requests before it was ever shown.
    m_lookupPage->EnsureCreated();
}

void PageSheet::OnTabChanged(int index)
{
    if (auto* page = qobject_cast<SheetPage*>(widget(index)))
        GuardHandler(u"bring the page to the front", [page] { page->Activate(); });
}
