#pragma once

#include <QList>
#include <QTabWidget>

class BiblePage;
class CommentaryPage;
class ComparePage;
class LookupPage;
class NotesPage;
class SheetPage;
class SearchPage;
class ReadingSession;
class Settings;
class StudyStore;

// Which of the two sheets a sheet is.
enum class SheetKind { Translations, Bottom };

// A tabbed sheet of pages. The translation sheet holds one Bible page per
// translation the session opened, titled with its module code, and tells the
// session which translation is in front, and brings to the front the one
// the session brought there; the bottom sheet holds the Search, Lookup,
// Notes, Commentary and Compare pages. The first page is in front
// at start; whichever page comes to the front is activated.
class PageSheet : public QTabWidget {
    Q_OBJECT

public:
    PageSheet(SheetKind kind, ReadingSession& session, Settings& settings, QWidget* parent);

    [[nodiscard]] SheetKind Kind() const { return m_sheetKind; }
    // nullptr outside the translation pages.
    [[nodiscard]] BiblePage* BibleAt(int index) const;
    // The page of the translation the session holds in front; nullptr
    // outside the translation pages.
    [[nodiscard]] BiblePage* BibleInFront() const;
    [[nodiscard]] SearchPage* Search() const { return m_searchPage; }
    [[nodiscard]] LookupPage* Lookup() const { return m_lookupPage; }
    // nullptr until AddNotesPage.
    [[nodiscard]] NotesPage* Notes() const { return m_notesPage; }

    // The bottom sheet's third page, on the study file the window opened
    // (nullptr, with the reason in `unavailable`, when it could not).
    void AddNotesPage(StudyStore* store, const QString& unavailable);

    // nullptr until AddCommentaryPage.
    [[nodiscard]] CommentaryPage* Commentary() const { return m_commentaryPage; }

    // The bottom sheet's Commentary page, added once the window's other
    // pages are.
    void AddCommentaryPage();

    // nullptr until AddComparePage.
    [[nodiscard]] ComparePage* Compare() const { return m_comparePage; }
    // The bottom sheet's last page, after the Commentary page.
    void AddComparePage();

private:
    void AddTranslationPages();
    void AddBottomPages();
    void OnTabChanged(int index);

    LookupPage* m_lookupPage = nullptr;
    NotesPage* m_notesPage = nullptr;
    CommentaryPage* m_commentaryPage = nullptr;
    ComparePage* m_comparePage = nullptr;
    QList<BiblePage*> m_biblePages; // one per translation, in catalogue order
    SearchPage* m_searchPage = nullptr;
    SheetKind m_sheetKind = SheetKind::Translations;
    ReadingSession& m_session;
    Settings& m_settings;
};
