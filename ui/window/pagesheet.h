#pragma once

#include <QList>
#include <QTabWidget>

class BiblePage;
class LookupPage;
class SheetPage;
class SearchPage;
class ReadingSession;
class Settings;

// A tabbed sheet of pages. The translation sheet (kind 101) holds one Bible
// page per installed translation, titled with its module code; the bottom
// sheet (kind 102) holds the Search page and the Lookup page. The first page
// is in front at start; whichever page comes to the front is activated. Of
// the translation pages only the one in front shows the chapters and runs the
// searches the reading session asks for; another shows the current chapter
// when it comes to the front.
class PageSheet : public QTabWidget {
    Q_OBJECT

public:
    static constexpr int TranslationSheet = 101;
    static constexpr int BottomSheet = 102;

    PageSheet(int kind, ReadingSession& session, Settings& settings, QWidget* parent);

    [[nodiscard]] int Kind() const { return m_sheetKind; }
    [[nodiscard]] BiblePage* BibleAt(int index) const;
    [[nodiscard]] SearchPage* Search() const { return m_searchPage; }
    [[nodiscard]] LookupPage* Lookup() const { return m_lookupPage; }

private:
    void AddTranslationPages();
    void AddBottomPages();
    void OnTabChanged(int index);
    [[nodiscard]] BiblePage* PageInFront() const;

    LookupPage* m_lookupPage = nullptr;
    QList<BiblePage*> m_biblePages; // one per translation, in catalogue order
    SearchPage* m_searchPage = nullptr;
    int m_sheetKind = 0;
    ReadingSession& m_session;
    Settings& m_settings;
};
