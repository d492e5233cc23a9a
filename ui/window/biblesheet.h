#pragma once

#include <QTabWidget>

#include <array>

class CBiblePage;
class CLookupPage;
class CPropertyPage;
class CSearch;
class ReadingSession;

// A tabbed sheet of pages. The translation sheet (kind 101) holds one Bible
// page per installed translation, titled with its module code; the bottom
// sheet (kind 102) holds the Search page and the Lookup page. The first page
// is in front at start; whichever page comes to the front is activated. Of
// the translation pages only the one in front shows the chapters and runs the
// searches the reading session asks for; another shows the current chapter
// when it comes to the front.
class CBibleSheet : public QTabWidget {
    Q_OBJECT

public:
    static constexpr int TranslationSheet = 101;
    static constexpr int BottomSheet = 102;

    CBibleSheet(int kind, ReadingSession& session, QWidget* parent);

    [[nodiscard]] int Kind() const { return m_nSheetKind; }
    [[nodiscard]] CBiblePage* BiblePage(int index) const;
    [[nodiscard]] CSearch* SearchPage() const { return m_pSearchPage; }
    [[nodiscard]] CLookupPage* LookupPage() const { return m_pLookupPage; }

private:
    void AddTranslationPages();
    void AddBottomPages();
    void OnTabChanged(int index);
    [[nodiscard]] CBiblePage* PageInFront() const;

    CLookupPage* m_pLookupPage = nullptr;
    std::array<CBiblePage*, 10> m_arrBiblePages{};
    CSearch* m_pSearchPage = nullptr;
    int m_nSheetKind = 0;
    ReadingSession& m_session;
};
