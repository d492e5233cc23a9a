/*
 * Builds a main window out of nested splitters, with a navigation pane on the left and two reader
 * views stacked on the right, and turns menu commands into requests to one shared reading session.
 * Signals from that session come back to set the caption. The constructor makes the menus and
 * empty panes; OnInitialUpdate fills them afterwards, and the lookup page can get its verse module
 * only once both sheets exist. Pane sizes are worked out again on each resize. Closing the window
 * writes its placement, style, recent searches and current reference to the profile.
 */
#include "ui/window/mainframe.h"

#include "ui/window/aboutdlg.h"
#include "ui/window/biblesheet.h"
#include "core/errors/handlerguard.h"
#include "ui/controls/mysplitzero.h"
#include "core/settings/profile.h"
#include "core/settings/screenplacement.h"
#include "ui/window/versoraview.h"
#include "core/settings/windowplacement.h"
#include "core/style/stylesheet.h"
#include "ui/controls/vrfontdialog.h"
#include "ui/pages/lookuppage.h"
#include "ui/pages/navigationform.h"
#include "ui/pages/biblepage.h"
#include "core/session/readingsession.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTextEdit>

namespace {

constexpr int NavigationPaneWidth = 105;
// What the lower reader view keeps of the window's height, frame included.
constexpr int LowerPaneShare = 220;

// What each screen leaves to windows, the primary screen's first.
QList<QRect> AvailableScreenAreas()
{
    // Qt returns null here when no screen is connected, so the list can come back empty.
    QScreen* primary = QGuiApplication::primaryScreen();
    QList<QRect> areas;
    if (primary)
        areas.append(primary->availableGeometry());
    // The primary screen is also in this list, so it is skipped here to keep it from appearing
    // twice.
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            areas.append(screen->availableGeometry());
    }
    return areas;
}

} // namespace

CMainFrame::CMainFrame(ReadingSession& session, const QString& importerPath) : m_session(session)
{
    setWindowTitle(QStringLiteral("Versora"));
    setMinimumSize(640, 480);
    CreateMenus();
    OnCreateClient(importerPath);
    ShowCaptions();
}

// The caption names the program, and while the search hits are asked for,
// how many there are.
void CMainFrame::ShowCaptions()
{
    connect(&m_session, &ReadingSession::navigationListChanged, this, [this](NavigationDisplay list) {
        if (list == NavigationDisplay::BookTree)
            setWindowTitle(QStringLiteral("Versora"));
    });
    connect(&m_session, &ReadingSession::searchHitsCounted, this, [this](quint32 count) {
        setWindowTitle(QStringLiteral("Versora [%1 Search Results]").arg(count));
    });
}

void CMainFrame::CreateMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("&Fonts... "), this, &CMainFrame::OnFonts)
        ->setStatusTip(QStringLiteral("Change font name and size"));

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->addAction(QStringLiteral("&History"), this, [this] {
        Request(u"fill the navigation pane", &ReadingSession::ShowHistory);
    });
    view->addAction(QStringLiteral("&Navigation Tree"), this, [this] {
        Request(u"fill the navigation pane", &ReadingSession::ShowBookTree);
    });
    view->addAction(QStringLiteral("&Search Results"), this, [this] {
        Request(u"fill the navigation pane", &ReadingSession::ShowSearchHits);
    });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&About Versora..."), this, &CMainFrame::OnAbout);

    // Previous and next chapter stand at the right end of the bar.
    auto* chapterBar = new QMenuBar(menuBar());
    chapterBar->addAction(QStringLiteral(" <<< "), this, [this] {
        Request(u"carry out the reader command", &ReadingSession::StepToPreviousChapter);
    });
    chapterBar->addAction(QStringLiteral(" >>> "), this, [this] {
        Request(u"carry out the reader command", &ReadingSession::StepToNextChapter);
    });
    menuBar()->setCornerWidget(chapterBar, Qt::TopRightCorner);

    // This action belongs to no menu. Adding it to the window itself is what makes its shortcut
    // work.
    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &CMainFrame::OnCopy);
    addAction(copy);
}

// The horizontal splitter holds the navigation pane and a second, vertical splitter, which holds
// the two views. The order of the addWidget calls fixes the indexes that ApplyLayout relies on
// when it passes its size lists.
void CMainFrame::OnCreateClient(const QString& importerPath)
{
    m_wndSplitter = new CMySplitZero(Qt::Horizontal, this);
    m_pNavigation = new CNavigationForm(m_session, m_wndSplitter);
    m_wndSplitter2 = new CMySplitZero(Qt::Vertical, m_wndSplitter);
    m_pUpperView = new CVersoraView(CBibleSheet::TranslationSheet, m_session, importerPath,
                                    m_wndSplitter2);
    m_pLowerView = new CVersoraView(CBibleSheet::BottomSheet, m_session, importerPath,
                                    m_wndSplitter2);
    connect(m_pUpperView, &CVersoraView::modulesInstalled, this, &CMainFrame::modulesInstalled);
    m_wndSplitter->addWidget(m_pNavigation);
    m_wndSplitter->addWidget(m_wndSplitter2);
    m_wndSplitter->setStretchFactor(1, 1);
    m_wndSplitter2->addWidget(m_pUpperView);
    m_wndSplitter2->addWidget(m_pLowerView);
    m_pNavigation->setMinimumWidth(0);
    m_pUpperView->setMinimumHeight(0);
    m_pLowerView->setMinimumHeight(0);
    setCentralWidget(m_wndSplitter);
    ApplyLayout();
}

// The book tree is requested before the sheets are set up, and the verse module is handed over
// last because it is taken from the pages of the finished sheets.
void CMainFrame::OnInitialUpdate()
{
    m_session.ShowBookTree();
    m_pUpperView->OnInitialUpdate();
    m_pLowerView->OnInitialUpdate();
    GiveLookupItsVerseModule();
}

// Cross references are read from the module the reader opened last: that of
// the last translation page whose module opened.
void CMainFrame::GiveLookupItsVerseModule()
{
    // Either view may have no sheet, and then the lookup page keeps whatever module it had.
    const CBibleSheet* translations = m_pUpperView->Sheet();
    const CBibleSheet* bottom = m_pLowerView->Sheet();
    if (!translations || !bottom)
        return;
    // Searching backwards makes the last usable page win. With three pages of which the last has
    // no module, index 2 is passed over and the module of index 1 is used. If no page has one,
    // nothing is set.
    for (int index = translations->count() - 1; index >= 0; --index) {
        const CBiblePage* page = translations->BiblePage(index);
        if (page && page->Module()) {
            bottom->LookupPage()->Lookup().SetVerseModule(page->Module());
            return;
        }
    }
}

void CMainFrame::ApplyLayout()
{
    // The navigation pane is always 105 pixels wide; the lower view keeps
    // what is left of 220 pixels after the frame and the menu bar, and the
    // upper view takes every change of the window's height.
    const int height = frameGeometry().height();
    // A smaller height would make the upper size negative, so the splitters keep their present
    // sizes.
    if (height < LowerPaneShare)
        return;
    const int rightWidth = qMax(0, m_wndSplitter->width() - NavigationPaneWidth
                                       - m_wndSplitter->handleWidth());
    // With a splitter 800 pixels wide and a 4 pixel handle, the right side gets 800 - 105 - 4 =
    // 691.
    m_wndSplitter->setSizes({NavigationPaneWidth, rightWidth});
    const int upper = height - LowerPaneShare;
    // For a frame 700 high the upper view gets 480. If the vertical splitter is 650 high with a 4
    // pixel handle, the lower view gets 650 - 480 - 4 = 166. The limit at zero covers a splitter
    // too short for both.
    const int lower = qMax(0, m_wndSplitter2->height() - upper - m_wndSplitter2->handleWidth());
    m_wndSplitter2->setSizes({upper, lower});
}

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    ApplyLayout();
}

// Takes a pointer to a session method without arguments, so that menu entries share one guarded
// call. The text names the action for the guard.
void CMainFrame::Request(QStringView what, void (ReadingSession::*request)())
{
    GuardHandler(what, [this, request] { (m_session.*request)(); });
}

void CMainFrame::OnFonts()
{
    GuardHandler(u"change the font", [this] {
        StyleSheet& sheet = SharedStyleSheet();
        CVRFontDialog dialog(this);
        dialog.m_strFaceName = sheet.fontface;
        // The sheet stores twice the point size: 24 is offered as 12, and a chosen 14 is stored as
        // 28.
        dialog.m_nPointSize = sheet.size / 2;
        // The shared sheet is changed only after this test, so cancelling leaves the font as it
        // was.
        if (dialog.exec() != QDialog::Accepted)
            return;
        sheet.fontface = dialog.m_strFaceName;
        sheet.size = dialog.m_nPointSize * 2;
        BuildDocumentHeader();
        {
            // The inner block ends the batch before the chapter is shown again.
            const ProfileWriteBatch oneSave;
            SaveStyleSheet();
        }
        m_session.ShowCurrentChapter();
    });
}

void CMainFrame::OnAbout()
{
    CAboutDlg about(this);
    about.exec();
}

void CMainFrame::OnCopy()
{
    // The cast gives null when nothing has the focus or the focused widget is not a text edit, and
    // the shortcut then does nothing.
    if (auto* text = qobject_cast<QTextEdit*>(QApplication::focusWidget()))
        text->copy();
}

QString CMainFrame::WindowPlacementText() const
{
    WindowPlacement placement;
    placement.showCmd = isMaximized()   ? WindowPlacement::ShowMaximized
                        : isMinimized() ? WindowPlacement::ShowMinimized
                                        : WindowPlacement::ShowNormal;
    // For a maximized window this is the rectangle it returns to, not the one it fills now. The
    // current geometry stands in when Qt has no valid normal one.
    placement.normalPosition = normalGeometry().isValid() ? normalGeometry() : geometry();
    return placement.ToText();
}

// An empty setting gives the default rectangle, while text that cannot be parsed leaves the window
// where it is.
void CMainFrame::RestoreWindowPlacement()
{
    const QString saved = GetProfileString(QStringLiteral("Misc"), QStringLiteral("WindowPos"), {});
    if (saved.isEmpty()) {
        setGeometry(50, 50, 640, 480);
        return;
    }
    const std::optional<WindowPlacement> placement = WindowPlacement::FromText(saved);
    if (!placement)
        return;
    // The normal rectangle is set before maximizing or minimizing, so that the window has it to
    // return to.
    setGeometry(PlaceOnScreen(placement->normalPosition, minimumSize(), AvailableScreenAreas()));
    if (placement->showCmd == WindowPlacement::ShowMaximized)
        showMaximized();
    else if (placement->showCmd == WindowPlacement::ShowMinimized)
        showMinimized();
    update();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    GuardHandler(u"save the settings", [this] { OnDestroy(); });
    QMainWindow::closeEvent(event);
}

void CMainFrame::OnDestroy()
{
    // A second close writes nothing. The flag is set before the writes, so it holds even if one of
    // them is cut short.
    if (m_bStateSaved)
        return;
    m_bStateSaved = true;
    // The batch lives until the function returns and so spans all the writes below.
    const ProfileWriteBatch oneSave;
    WriteProfileString(QStringLiteral("Misc"), QStringLiteral("WindowPos"), WindowPlacementText());
    SaveStyleSheet();
    // The position in the list serves as the key, so two searches are stored under "0" and "1".
    const QStringList& recent = m_session.RecentSearches();
    for (qsizetype i = 0; i < recent.size(); ++i)
        WriteProfileString(QStringLiteral("Search"), QString::number(i), recent.at(i));
    WriteProfileInt(QStringLiteral("Misc"), QStringLiteral("key"),
                    qint32(EncodeVerseCode(m_session.CurrentReference())));
}
