#pragma once

#include "ui/window/pagesheet.h"

#include <QWidget>

class ReadingSession;
class Settings;

// One of the two reader panes on the right of the main window: the upper
// holds the translation sheet, the lower the bottom sheet with the Search and
// Lookup pages.
class ReaderPane : public QWidget {
    Q_OBJECT

public:
    ReaderPane(SheetKind sheetKind, ReadingSession& session, Settings& settings,
               const QString& importerPath, QWidget* parent);

    // Builds the view's sheet; called once the whole window stands.
    void CreateSheet();

    [[nodiscard]] PageSheet* Sheet() const { return m_sheet; }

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
};
