#pragma once

#include "ui/controls/sheetpage.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;
class ReadingSession;

// The Search page: the text to search for with the recent searches in its
// list, how the words combine, whether a word may stand inside a longer one,
// and the books to search, whether the reader's notes are searched instead
// of the text, and whether every translation open is searched rather than
// the one in front. The notes are one list whatever the translation, so
// "All Translations" rests while they are searched. The page hands the
// search to the reading session, which has the translation pages, or the
// study file, run it; the page never touches a database itself.
class SearchPage : public SheetPage {
    Q_OBJECT

public:
    SearchPage(ReadingSession& session, QWidget* parent);

    // The Search command, also run by Enter in any control of the page.
    void OnSearch();

    [[nodiscard]] QComboBox* SearchTextBox() const { return m_searchText; }
    [[nodiscard]] QComboBox* FromBookBox() const { return m_fromBook; }
    [[nodiscard]] QComboBox* ToBookBox() const { return m_toBook; }
    [[nodiscard]] QPushButton* SearchButton() const { return m_searchButton; }
    [[nodiscard]] QButtonGroup* ModeButtons() const { return m_mode; }
    [[nodiscard]] QButtonGroup* ScopeButtons() const { return m_scope; }
    [[nodiscard]] QCheckBox* PartialMatchBox() const { return m_partialMatch; }
    [[nodiscard]] QCheckBox* InNotesBox() const { return m_inNotes; }
    [[nodiscard]] QCheckBox* AllTranslationsBox() const { return m_allTranslations; }

protected:
    void CreateContent() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void OnScopePreset(int scope);
    void RefillRecentSearches();

    ReadingSession& m_session;
    QPushButton* m_searchButton = nullptr;
    QComboBox* m_searchText = nullptr;
    QButtonGroup* m_mode = nullptr;
    QCheckBox* m_partialMatch = nullptr;
    QCheckBox* m_inNotes = nullptr;
    QCheckBox* m_allTranslations = nullptr;
    QButtonGroup* m_scope = nullptr;
    QComboBox* m_fromBook = nullptr;
    QComboBox* m_toBook = nullptr;
};
