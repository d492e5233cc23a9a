#pragma once

#include <QWidget>

class CBibleSheet;
class ReadingSession;

// One of the two reader panes on the right of the main window: the upper
// holds the translation sheet, the lower the bottom sheet with the Search and
// Lookup pages. `sheetKind` is CBibleSheet::TranslationSheet or BottomSheet.
class CVersoraView : public QWidget {
    Q_OBJECT

public:
    CVersoraView(int sheetKind, ReadingSession& session, const QString& importerPath,
                 QWidget* parent);

    // Builds the view's sheet; called once the whole window stands.
    void OnInitialUpdate();

    [[nodiscard]] CBibleSheet* Sheet() const { return m_pSheet; }

Q_SIGNALS:
    // The first start built modules: the program is to start over with them.
    void modulesInstalled();

private:
    void ShowNoTranslationMessage();

    bool m_bSheetCreated = false;
    int m_nSheetKind = 0;
    ReadingSession& m_session;
    QString m_importerPath;
    CBibleSheet* m_pSheet = nullptr;
};
