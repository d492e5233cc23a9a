#pragma once

#include <QWidget>

class CBibleSheet;

// One of the two reader panes on the right of the main window. The view made
// first holds the translation sheet, the second the bottom sheet with the
// Search and Lookup pages.
class CVersoraView : public QWidget {
    Q_OBJECT

public:
    explicit CVersoraView(QWidget* parent = nullptr);
    ~CVersoraView() override;

    // Builds the view's sheet; called once the whole window stands.
    void OnInitialUpdate();

    [[nodiscard]] int ViewOrdinal() const { return m_nViewOrdinal; }
    [[nodiscard]] CBibleSheet* Sheet() const { return m_pSheet; }

private:
    void ShowNoTranslationMessage();

    bool m_bSheetCreated = false;
    int m_nViewOrdinal = 0;
    CBibleSheet* m_pSheet = nullptr;
};
