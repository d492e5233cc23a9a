#pragma once

#include "ui/controls/sheetpage.h"
#include "core/lookup/wordlookup.h"
#include "ui/pages/bodyview.h"

class QPushButton;
class ReadingSession;
class Settings;

// The Lookup page: shows what a double-clicked word means — a dictionary
// entry, a Strong's lexicon entry or a cross-referenced verse — and offers
// the installed dictionaries on a right click. A word double-clicked in what
// it shows is looked up in turn, so an entry's cross references ("{Gen-3-16}"),
// Strong's numbers and topics can be followed. It exists from the start, so
// it hears look-up requests even while the Search page is in front, and then
// brings itself to the front.
class LookupPage : public SheetPage {
    Q_OBJECT

public:
    // The settings give the key to the dictionaries and lexicons.
    LookupPage(ReadingSession& session, Settings& settings, QWidget* parent);

    void OnLookupWord();
    // Looks up the word at a point of the page's text.
    void OnWordDoubleClick(const QPoint& position);
    // The right-click menu of dictionaries; choosing one makes it the one the
    // next plain-word look-up uses.
    void ChooseDictionary();

    [[nodiscard]] RichTextView* Text() const { return m_text; }
    // "Find all occurrences": shown with a lexicon entry, it searches the
    // Bible for the Strong's number looked up.
    [[nodiscard]] QPushButton* FindOccurrencesButton() const { return m_findOccurrences; }
    [[nodiscard]] WordLookup& Lookup() { return m_lookup; }

protected:
    void CreateContent() override;

private:
    ReadingSession& m_session;
    BodyView* m_text = nullptr;
    QPushButton* m_findOccurrences = nullptr;
    WordLookup m_lookup;
};
