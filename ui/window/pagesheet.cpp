/*
 * Builds the tabs of either sheet and keeps the translation sheet in step with the session in both
 * directions. A tab change goes through OnTabChanged to the session and then activates the page; a
 * translation brought forward by the session comes back as a signal that selects its tab. Notes,
 * Commentary and Compare are added by separate calls after construction.
 */
#include "ui/window/pagesheet.h"

#include "core/errors/handlerguard.h"
#include "ui/pages/lookuppage.h"
#include "ui/pages/notespage.h"
#include "ui/pages/biblepage.h"
#include "ui/pages/commentarypage.h"
#include "ui/pages/comparepage.h"
#include "ui/pages/searchpage.h"
#include "core/session/readingsession.h"

#include <QTabBar>

PageSheet::PageSheet(SheetKind kind, ReadingSession& session, Settings& settings, QWidget* parent)
    : QTabWidget(parent), m_sheetKind(kind), m_session(session), m_settings(settings)
{
    // Tabs stay in one row and scroll when they do not fit.
    tabBar()->setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
    setDocumentMode(true);
    if (kind == SheetKind::Translations)
        AddTranslationPages();
    else
        AddBottomPages();
    // Only now, with every page added and every module opened, does a page
    // come to the front.
    connect(this, &QTabWidget::currentChanged, this, &PageSheet::OnTabChanged);
    // The two directions do not chase each other: selecting the tab that is already current emits
    // no currentChanged.
    if (kind == SheetKind::Translations)
        connect(&m_session, &ReadingSession::translationBroughtToFront, this,
                [this](qsizetype index) { setCurrentIndex(int(index)); });
    // The first addTab made page 0 current before the signal was connected, so the handler is
    // called by hand for it.
    if (count() > 0)
        OnTabChanged(0);
}

BiblePage* PageSheet::BibleAt(int index) const
{
    return index >= 0 && index < m_biblePages.size() ? m_biblePages[index] : nullptr;
}

BiblePage* PageSheet::BibleInFront() const
{
    return BibleAt(int(m_session.Texts().FrontIndex()));
}

void PageSheet::AddTranslationPages()
{
    const QList<OpenTranslation>& translations = m_session.Texts().Translations();
    for (qsizetype i = 0; i < translations.size(); ++i) {
        // Page i is built for translation i and becomes tab i. BibleAt and OnTabChanged rely on
        // these indexes being equal, so a tab inserted before or between them would select the
        // wrong translation.
        auto* page = new BiblePage(m_session, m_settings, i, this);
        m_biblePages.append(page);
        addTab(page, translations.at(i).code);
    }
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

void PageSheet::AddNotesPage(StudyStore* store, const QString& unavailable)
{
    m_notesPage = new NotesPage(m_session, store, unavailable, this);
    addTab(m_notesPage, QStringLiteral("Notes"));
}

void PageSheet::AddCommentaryPage()
{
    m_commentaryPage = new CommentaryPage(m_session, m_settings, this);
    addTab(m_commentaryPage, QStringLiteral("Commentary"));
}

void PageSheet::AddComparePage()
{
    m_comparePage = new ComparePage(m_session, this);
    addTab(m_comparePage, QStringLiteral("Compare"));
}

void PageSheet::OnTabChanged(int index)
{
    // The session learns the new front translation before the page is activated, so the page does
    // not start on the previous one.
    if (m_sheetKind == SheetKind::Translations)
        m_session.BringTranslationToFront(index);
    if (auto* page = qobject_cast<SheetPage*>(widget(index)))
        GuardHandler(u"bring the page to the front", [page] { page->Activate(); });
}
