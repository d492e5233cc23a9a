#include "ui/window/mainwindow.h"

#include "ui/window/aboutbox.h"
#include "ui/window/gotoreferencebox.h"
#include "ui/window/highlightcommands.h"
#include "ui/window/labelcommands.h"
#include "ui/window/notecommands.h"
#include "ui/window/shortcutlistbox.h"
#include "ui/window/pagesheet.h"
#include "ui/window/passagecommands.h"
#include "ui/window/sidebysidecommands.h"
#include "ui/window/studyfilecommands.h"
#include "core/errors/handlerguard.h"
#include "ui/controls/fixedsplitter.h"
#include "core/settings/screenplacement.h"
#include "core/settings/settings.h"
#include "ui/window/readerpane.h"
#include "core/settings/windowplacement.h"
#include "core/style/colourscheme.h"
#include "core/style/zoom.h"
#include "ui/controls/fontdialog.h"
#include "ui/controls/richtextview.h"
#include "ui/pages/lookuppage.h"
#include "ui/pages/navigationpane.h"
#include "ui/pages/notespage.h"
#include "ui/pages/biblepage.h"
#include "ui/pages/comparepage.h"
#include "ui/pages/searchpage.h"
#include "ui/pages/sidebysidepage.h"
#include "core/session/cyclicstep.h"
#include "core/session/readingsession.h"
#include "core/session/savedreading.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

namespace {

constexpr int NavigationPaneWidth = 105;
// What the lower reader view keeps of the window's height, frame included.
constexpr int LowerPaneShare = 220;

// What each screen leaves to windows, the primary screen's first.
QList<QRect> AvailableScreenAreas()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    QList<QRect> areas;
    if (primary)
        areas.append(primary->availableGeometry());
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            areas.append(screen->availableGeometry());
    }
    return areas;
}

// A menu item with keys that carries out a request inside the handler guard.
template <typename Command>
QAction* AddCommand(QMenu* menu, const QString& text, const QKeySequence& keys, Command command)
{
    QAction* action = menu->addAction(text);
    action->setShortcut(keys);
    QObject::connect(action, &QAction::triggered, menu, [command] {
        GuardHandler(u"carry out the reader command", command);
    });
    return action;
}

// The first control of the area that Tab would reach, in the window's tab
// order.
QWidget* FirstControlIn(QWidget* area)
{
    for (QWidget* widget = area->nextInFocusChain(); widget != area;
         widget = widget->nextInFocusChain()) {
        if (area->isAncestorOf(widget) && widget->isVisible() && widget->isEnabled()
            && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            return widget;
    }
    return area->focusPolicy() == Qt::NoFocus ? nullptr : area;
}

} // namespace

MainWindow::MainWindow(ReadingSession& session, Settings& settings, const QString& importerPath,
                       OpenedStudy study)
    : m_session(session), m_settings(settings), m_study(std::move(study))
{
    setWindowTitle(QStringLiteral("Versora"));
    setMinimumSize(640, 480);
    CreateMenus();
    CreatePanes(importerPath);
    ShowCaptions();
    FollowDesktopPalette();
    QCoreApplication::instance()->installEventFilter(this);
}

void MainWindow::FollowDesktopPalette()
{
    const int lightness = QApplication::palette().color(QPalette::Window).lightness();
    m_session.Look().SetScheme(SchemeForWindowLightness(lightness));
}

// Qt tells a change of the desktop's palette to the application, not to a
// window.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == QCoreApplication::instance()
        && event->type() == QEvent::ApplicationPaletteChange)
        GuardHandler(u"change the colours", [this] { FollowDesktopPalette(); });
    return QMainWindow::eventFilter(watched, event);
}

// The caption names the program, and while the search hits are asked for,
// how many there are.
void MainWindow::ShowCaptions()
{
    connect(&m_session, &ReadingSession::navigationListChanged, this, [this] {
        if (const std::optional<QString> caption = m_session.ShownList().Caption())
            setWindowTitle(*caption);
    });
    connect(&m_session, &ReadingSession::searchHitsCounted, this, [this](qsizetype count) {
        setWindowTitle(QStringLiteral("Versora [%1 Search Results]").arg(count));
    });
}

void MainWindow::CreateMenus()
{
    const auto pageInFront = [this]() -> BiblePage* {
        const PageSheet* sheet = m_upperPane ? m_upperPane->Sheet() : nullptr;
        return sheet ? sheet->BibleInFront() : nullptr;
    };
    auto* studyFile = new StudyFileCommands(m_session, m_study, *this);
    auto* labels = new LabelCommands(m_session, m_study, *this);
    auto* bookmarks = new BookmarkCommands(m_session, m_study, *this);
    auto* notes = new NoteCommands(m_session, m_study, *this);
    auto* highlights = new HighlightCommands(m_session, m_study, pageInFront, *this);
    const auto translationsShown = [this]() -> QList<qsizetype> {
        if (m_upperPane && m_upperPane->ShowsSideBySide())
            return m_upperPane->SideBySide()->Translations();
        if (!m_session.Texts().TranslationInFront())
            return {};
        return {m_session.Texts().FrontIndex()};
    };
    auto* passages = new PassageCommands(m_session, m_settings, translationsShown, *this);
    connect(studyFile, &StudyFileCommands::studyChanged, bookmarks,
            &BookmarkCommands::PublishBookmarks);
    connect(studyFile, &StudyFileCommands::studyChanged, notes, &NoteCommands::PublishNotes);
    connect(labels, &LabelCommands::bookmarksChanged, bookmarks,
            &BookmarkCommands::PublishBookmarks);
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
    passages->AddToFileMenu(file);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("&Fonts... "), this, &MainWindow::OnFonts)
        ->setStatusTip(QStringLiteral("Change font name and size"));
    passages->AddToEditMenu(edit);

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->addAction(QStringLiteral("&History"), this, [this] {
        GuardHandler(u"fill the navigation pane", [this] { m_session.ShowHistory(); });
    });
    view->addAction(QStringLiteral("&Navigation Tree"), this, [this] {
        GuardHandler(u"fill the navigation pane", [this] { m_session.ShowBookTree(); });
    });
    view->addAction(QStringLiteral("&Search Results"), this, [this] {
        GuardHandler(u"fill the navigation pane", [this] { m_session.ShowSearchHits(); });
    });
    bookmarks->AddToViewMenu(view);
    labels->AddToViewMenu(view);
    notes->AddToViewMenu(view);
    auto* sideBySide = new SideBySideCommands(
        m_session, m_settings, [this] { return m_upperPane; }, *this);
    sideBySide->AddToViewMenu(view);
    AddZoomCommands(view);

    CreateGoMenu();

    QMenu* studyMenu = menuBar()->addMenu(QStringLiteral("&Study"));
    bookmarks->AddToStudyMenu(studyMenu);
    highlights->AddToStudyMenu(studyMenu);
    labels->AddToStudyMenu(studyMenu);
    studyFile->AddToStudyMenu(studyMenu);
    // Once the window stands, so that the dialog opens over it.
    QTimer::singleShot(0, studyFile, [studyFile] {
        GuardHandler(u"restore the study", [studyFile] { studyFile->OfferBackupsOfDamagedStudy(); });
    });
    m_chapterCommands = QList<QAction*>{bookmarks->ToggleAction()} + highlights->ChapterCommands();

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&About Versora..."), this, &MainWindow::OnAbout);
    help->addSeparator();
    help->addAction(QStringLiteral("&Keyboard Shortcuts"), this, &MainWindow::OnKeyboardShortcuts);

    // Previous and next chapter stand at the right end of the bar.
    auto* chapterBar = new QMenuBar(menuBar());
    chapterBar->addAction(QStringLiteral(" <<< "), this, [this] {
        GuardHandler(u"carry out the reader command",
                     [this] { m_session.StepToPreviousChapter(); });
    });
    chapterBar->addAction(QStringLiteral(" >>> "), this, [this] {
        GuardHandler(u"carry out the reader command",
                     [this] { m_session.StepToNextChapter(); });
    });
    menuBar()->setCornerWidget(chapterBar, Qt::TopRightCorner);

    // Named, so that the keyboard shortcut list shows it too.
    auto* copy = new QAction(QStringLiteral("Copy"), this);
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &MainWindow::OnCopy);
    addAction(copy);
}

void MainWindow::AddZoomCommands(QMenu* view)
{
    view->addSeparator();
    QAction* zoomIn = AddCommand(view, QStringLiteral("Zoom &In"),
                                 QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                 [this] { m_session.Look().ZoomIn(); });
    // "=" is "+" without Shift on most keyboards.
    zoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    AddCommand(view, QStringLiteral("Zoom &Out"), QKeySequence(Qt::CTRL | Qt::Key_Minus),
               [this] { m_session.Look().ZoomOut(); });
    AddCommand(view, QStringLiteral("&Actual Size"), QKeySequence(Qt::CTRL | Qt::Key_0),
               [this] { m_session.Look().ResetZoom(); });
}

// The keys keep out of the way of what the controls do with theirs: the
// arrows, PageUp and PageDown move in the text and the lists, Ctrl+PageUp and
// Ctrl+PageDown are the tab widget's own page keys, Alt+Down opens a combo
// box's list and Ctrl+Left/Right move by words. Alt+PageUp/PageDown and
// Ctrl+Up/Down mean nothing to any control of the window.
void MainWindow::CreateGoMenu()
{
    m_goTo = new GoToReferenceBox(this);
    connect(m_goTo, &GoToReferenceBox::referenceChosen, this, [this](Reference reference) {
        GuardHandler(u"go to the reference", [this, reference] { m_session.GoToReference(reference); });
        FocusChapterText();
    });
    QMenu* go = menuBar()->addMenu(QStringLiteral("&Go"));
    AddCommand(go, QStringLiteral("&Go to Reference..."), QKeySequence(Qt::CTRL | Qt::Key_L),
               [this] { m_goTo->Open(); });
    go->addSeparator();
    AddCommand(go, QStringLiteral("&Previous Chapter"), QKeySequence(Qt::ALT | Qt::Key_PageUp),
               [this] { m_session.StepToPreviousChapter(); });
    AddCommand(go, QStringLiteral("&Next Chapter"), QKeySequence(Qt::ALT | Qt::Key_PageDown),
               [this] { m_session.StepToNextChapter(); });
    AddCommand(go, QStringLiteral("Previous &Verse"), QKeySequence(Qt::CTRL | Qt::Key_Up),
               [this] { m_session.StepToPreviousVerse(); });
    AddCommand(go, QStringLiteral("Next V&erse"), QKeySequence(Qt::CTRL | Qt::Key_Down),
               [this] { m_session.StepToNextVerse(); });
    go->addSeparator();
    AddCommand(go, QStringLiteral("&Search Text"), QKeySequence::Find,
               [this] { FocusSearchText(); });
    AddCommand(go, QStringLiteral("&Look Up Word"), QKeySequence(Qt::CTRL | Qt::Key_D),
               [this] { LookUpWordAtCaret(); });
    AddCommand(go, QStringLiteral("&Compare Verse"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
               [this] { CompareVerse(); });
    AddCommand(go, QStringLiteral("Next P&ane"), QKeySequence(Qt::Key_F6),
               [this] { CycleFocus(1); });
    AddCommand(go, QStringLiteral("Previous Pa&ne"), QKeySequence(Qt::SHIFT | Qt::Key_F6),
               [this] { CycleFocus(-1); });
    AddCommand(go, QStringLiteral("Next &Translation"), QKeySequence(Qt::CTRL | Qt::Key_Tab),
               [this] { CycleTranslations(1); });
    AddCommand(go, QStringLiteral("Previous T&ranslation"),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), [this] { CycleTranslations(-1); });
}

// F6 goes round the navigation pane, the translation page in front (or the
// translations side by side, or the first-start panel) and the page in front
// of the lower sheet.
void MainWindow::CycleFocus(int step)
{
    const QList<QWidget*> areas{m_navigation->Tree(), m_upperPane->PageInFront(),
                                m_lowerPane->PageInFront()};
    const QWidget* focused = QApplication::focusWidget();
    int current = -1;
    for (int index = 0; index < areas.size(); ++index) {
        if (areas[index] && focused && (areas[index] == focused || areas[index]->isAncestorOf(focused)))
            current = index;
    }
    for (int tried = 0; tried < areas.size(); ++tried) {
        current = CyclicStep(current, int(areas.size()), step);
        QWidget* control = areas[current] ? FirstControlIn(areas[current]) : nullptr;
        if (control) {
            control->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}

// Where a person reads on, and where Ctrl+D looks up, after going to a verse.
void MainWindow::FocusChapterText()
{
    if (!m_upperPane->Sheet())
        return;
    if (QWidget* control = FirstControlIn(m_upperPane->PageInFront()))
        control->setFocus(Qt::OtherFocusReason);
}

void MainWindow::CycleTranslations(int step)
{
    if (PageSheet* sheet = m_upperPane->Sheet())
        sheet->setCurrentIndex(CyclicStep(sheet->currentIndex(), sheet->count(), step));
}

// The keyboard's double click: the word at the caret of the text in focus.
void MainWindow::LookUpWordAtCaret()
{
    const auto* text = qobject_cast<const RichTextView*>(QApplication::focusWidget());
    if (!text)
        return;
    const QString word = text->WordAtCaret();
    if (!word.isEmpty())
        m_session.LookUp(word);
}

void MainWindow::FocusSearchText()
{
    const PageSheet* bottom = m_lowerPane->Sheet();
    if (!bottom)
        return;
    bottom->Search()->MakeActivePage();
    QComboBox* text = bottom->Search()->SearchTextBox();
    text->setFocus(Qt::ShortcutFocusReason);
    text->lineEdit()->selectAll();
}

// The Compare page follows the active verse from the moment it is in front.
void MainWindow::CompareVerse()
{
    if (const PageSheet* bottom = m_lowerPane->Sheet(); bottom && bottom->Compare())
        bottom->Compare()->MakeActivePage();
}

void MainWindow::OnKeyboardShortcuts()
{
    ShortcutListBox list(findChildren<QAction*>(), this);
    list.exec();
}

void MainWindow::CreatePanes(const QString& importerPath)
{
    m_columns = new FixedSplitter(Qt::Horizontal, this);
    m_navigation = new NavigationPane(m_session, m_columns);
    // Only the columns: the rows are the window's height's business, and the
    // height the window manager reports changes once its frame is known.
    connect(m_navigation, &NavigationPane::widthNeeded, this, [this] { ApplyColumns(); });
    m_rows = new FixedSplitter(Qt::Vertical, m_columns);
    m_upperPane = new ReaderPane(SheetKind::Translations, m_session, m_settings, importerPath, m_rows);
    m_lowerPane = new ReaderPane(SheetKind::Bottom, m_session, m_settings, importerPath, m_rows);
    connect(m_upperPane, &ReaderPane::modulesInstalled, this, &MainWindow::modulesInstalled);
    m_columns->addWidget(m_navigation);
    m_columns->addWidget(m_rows);
    m_columns->setStretchFactor(1, 1);
    m_rows->addWidget(m_upperPane);
    m_rows->addWidget(m_lowerPane);
    m_navigation->setMinimumWidth(0);
    m_upperPane->setMinimumHeight(0);
    m_lowerPane->setMinimumHeight(0);
    setCentralWidget(m_columns);
    ApplyLayout();
}

void MainWindow::FillPanes()
{
    m_session.ShowBookTree();
    m_upperPane->CreateSheet();
    m_lowerPane->CreateSheet();
    if (PageSheet* bottom = m_lowerPane->Sheet()) {
        bottom->AddNotesPage(m_study.store, m_study.failure);
        bottom->AddCommentaryPage();
        bottom->AddComparePage();
    }
    const PageSheet* translations = m_upperPane->Sheet();
    for (int index = 0; translations && translations->BibleAt(index); ++index)
        translations->BibleAt(index)->SetChapterCommands(m_chapterCommands);
}

void MainWindow::ApplyLayout()
{
    // The lower view keeps what is left of 220 pixels after the frame and
    // the menu bar, and the upper view takes every change of the window's
    // height.
    const int height = frameGeometry().height();
    if (height < LowerPaneShare)
        return;
    ApplyColumns();
    const int upper = height - LowerPaneShare;
    const int lower = qMax(0, m_rows->height() - upper - m_rows->handleWidth());
    m_rows->setSizes({upper, lower});
}

void MainWindow::ApplyColumns()
{
    // The navigation pane is 105 pixels wide, or as wide as its longest
    // entry needs, so that no reference is cut.
    const int navigationWidth = qMax(NavigationPaneWidth, m_navigation->WidthNeeded());
    const int rightWidth = qMax(0, m_columns->width() - navigationWidth
                                       - m_columns->handleWidth());
    m_columns->setSizes({navigationWidth, rightWidth});
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    ApplyLayout();
}

// The dialog offers the size the text has on screen, and the size chosen
// there becomes the font size at zoom 100: there is one reading size, which
// the zoom only steps from the font size, and the dialog never disagrees with
// what the reader sees.
void MainWindow::OnFonts()
{
    GuardHandler(u"change the font", [this] {
        const StyleSheet& sheet = m_session.Look().Saved();
        FontDialog dialog(this);
        dialog.m_faceName = sheet.fontface;
        // A zoomed size is seldom one the dialog offers, and an unoffered
        // size would preselect the smallest; the nearest is the one that
        // looks like the text.
        const int zoom = m_session.Look().Zoom();
        const qint32 shownPoints = ZoomedFontSize(sheet.size, zoom) / 2;
        dialog.m_pointSize = zoom == NormalZoom ? shownPoints
                                                : FontDialog::NearestOfferedSize(shownPoints);
        const QString face = sheet.fontface;
        const qint32 offeredPoints = dialog.m_pointSize;
        if (dialog.exec() != QDialog::Accepted)
            return;
        // A face chosen alone keeps the size and the zoom the reader set.
        if (dialog.m_pointSize != offeredPoints)
            m_session.Look().ChooseFont(dialog.m_faceName, dialog.m_pointSize * 2, m_settings);
        else if (dialog.m_faceName != face)
            m_session.Look().ChooseFace(dialog.m_faceName, m_settings);
    });
}

void MainWindow::OnAbout()
{
    AboutBox about(this);
    about.exec();
}

// In a Bible page's text the selected verses go with their reference; any
// other text control (the Lookup page's, the search box's) copies its
// selection as it stands.
void MainWindow::OnCopy()
{
    QWidget* focus = QApplication::focusWidget();
    for (QWidget* widget = focus; widget; widget = widget->parentWidget()) {
        if (auto* page = qobject_cast<BiblePage*>(widget)) {
            GuardHandler(u"copy the verses", [page] { page->CopySelection(); });
            return;
        }
    }
    if (auto* text = qobject_cast<QTextEdit*>(focus))
        text->copy();
}

QString MainWindow::WindowPlacementText() const
{
    WindowPlacement placement;
    placement.showState = isMaximized()   ? WindowPlacement::ShowMaximized
                          : isMinimized() ? WindowPlacement::ShowMinimized
                                          : WindowPlacement::ShowNormal;
    placement.normalPosition = normalGeometry().isValid() ? normalGeometry() : geometry();
    return placement.ToText();
}

void MainWindow::RestoreWindowPlacement()
{
    const QString saved = m_settings.ReadText(SettingKeys::WindowPlacement);
    if (saved.isEmpty()) {
        setGeometry(50, 50, 640, 480);
        return;
    }
    const std::optional<WindowPlacement> placement = WindowPlacement::FromText(saved);
    if (!placement)
        return;
    setGeometry(PlaceOnScreen(placement->normalPosition, minimumSize(), AvailableScreenAreas()));
    if (placement->showState == WindowPlacement::ShowMaximized)
        showMaximized();
    else if (placement->showState == WindowPlacement::ShowMinimized)
        showMinimized();
    update();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A note the study file refused is offered once more to be copied.
    const PageSheet* bottom = m_lowerPane ? m_lowerPane->Sheet() : nullptr;
    if (bottom && bottom->Notes() && !bottom->Notes()->SaveBeforeClose()) {
        event->ignore();
        return;
    }
    GuardHandler(u"save the settings", [this] { SaveOnClose(); });
    QMainWindow::closeEvent(event);
}

void MainWindow::SaveOnClose()
{
    if (m_stateSaved)
        return;
    m_stateSaved = true;
    const SettingsWriteBatch oneSave(m_settings);
    m_settings.WriteText(SettingKeys::WindowPlacement, WindowPlacementText());
    m_session.Look().Save(m_settings);
    SaveReading(m_session, m_settings);
}
