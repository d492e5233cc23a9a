#pragma once

#include "ui/window/bookmarkcommands.h"

#include <QMainWindow>

class FixedSplitter;
class GoToReferenceBox;
class NavigationPane;
class ReaderPane;
class ReadingSession;
class Settings;

// The main window: the menu bar, the navigation pane on the left and the two
// reader views on the right, held at fixed sizes by two splitters whose bars
// cannot be moved. Menu commands are requests of the reading session, which
// the window hands to every pane, with the settings to those that keep
// something in them. Closing the window saves the placement, the look and
// the reading state.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // `importerPath`: versora-import, for a first start without translations;
    // `study`: the study file the bookmarks and the notes are kept in.
    MainWindow(ReadingSession& session, Settings& settings, const QString& importerPath,
               OpenedStudy study = {});

    // Fills the panes once the window stands, in the order they were made:
    // the book tree and the saved chapter, then both sheets, whose Bible
    // pages offer the chapter commands on the right button.
    void FillPanes();

    // Puts the window where the settings say it was, or at 50, 50 with size
    // 640 × 480 the first time.
    void RestoreWindowPlacement();

    [[nodiscard]] ReadingSession& Session() const { return m_session; }
    [[nodiscard]] NavigationPane* Navigation() const { return m_navigation; }
    [[nodiscard]] ReaderPane* UpperView() const { return m_upperPane; }
    [[nodiscard]] ReaderPane* LowerView() const { return m_lowerPane; }
    [[nodiscard]] GoToReferenceBox* GoToBox() const { return m_goTo; }

    // The ten integers of SettingKeys::WindowPlacement for the window as it
    // is now.
    [[nodiscard]] QString WindowPlacementText() const;

Q_SIGNALS:
    // Modules were built at a first start; the window is to be made anew.
    void modulesInstalled();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenus();
    void AddZoomCommands(QMenu* view);
    // Shows the texts in the colour scheme that suits the desktop's palette.
    void FollowDesktopPalette();
    void CreateGoMenu();
    void CycleFocus(int step);
    void CycleTranslations(int step);
    void FocusChapterText();
    void FocusSearchText();
    void CompareVerse();
    void LookUpWordAtCaret();
    void OnKeyboardShortcuts();
    void CreatePanes(const QString& importerPath);
    void ApplyLayout();
    void ApplyColumns();
    void SaveOnClose();
    void ShowCaptions();
    void OnFonts();
    void OnAbout();
    void OnCopy();

    ReadingSession& m_session;
    Settings& m_settings;
    OpenedStudy m_study;
    FixedSplitter* m_columns = nullptr;  // navigation | right-hand side
    FixedSplitter* m_rows = nullptr; // upper view over lower view
    NavigationPane* m_navigation = nullptr;
    ReaderPane* m_upperPane = nullptr;
    ReaderPane* m_lowerPane = nullptr;
    GoToReferenceBox* m_goTo = nullptr;
    bool m_stateSaved = false;
    // What the chapter's right-click menu offers after Copy: the window's
    // own actions.
    QList<QAction*> m_chapterCommands;
};
