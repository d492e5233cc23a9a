#pragma once

#include "ui/window/pagesheet.h"

#include <QWidget>

class ReadingSession;
class Settings;
class SideBySidePage;

// One of the two reader panes on the right of the main window: the upper
// holds the translation sheet, or in its place the translations side by
// side, the lower the bottom sheet with the Search and Lookup pages.
class ReaderPane : public QWidget {
    Q_OBJECT

public:
    ReaderPane(SheetKind sheetKind, ReadingSession& session, Settings& settings,
               const QString& importerPath, QWidget* parent);

    // Builds the view's sheet; called once the whole window stands.
    void CreateSheet();

    [[nodiscard]] PageSheet* Sheet() const { return m_sheet; }

    // The translations (indexes of the session's texts) side by side in
    // place of the sheet, which stays as it is underneath; ShowSheet shows
    // it again.
    void ShowSideBySide(const QList<qsizetype>& translations);
    void ShowSheet();
    [[nodiscard]] bool ShowsSideBySide() const;
    // nullptr until the translations were first shown side by side.
    [[nodiscard]] SideBySidePage* SideBySide() const { return m_sideBySide; }
    // What the pane shows to be read: the translations side by side, the
    // sheet's page in front, or the pane itself while it has no sheet.
    [[nodiscard]] QWidget* PageInFront();

Q_SIGNALS:
    // The first start built modules: the program is to start over with them.
    void modulesInstalled();

private:
    void ShowNoTranslationMessage();

    bool m_sheetCreated = false;
    SheetKind m_sheetKind = SheetKind::Translations;
    ReadingSession& m_session;
    Settings& m_settings;
    QString m_importerPath;
    PageSheet* m_sheet = nullptr;
    SideBySidePage* m_sideBySide = nullptr;
};
