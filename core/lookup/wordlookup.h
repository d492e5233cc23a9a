#pragma once

#include "core/modules/biblemodule.h"
#include "core/library/modulecatalogue.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The logic of the Lookup page: what a double-clicked word means. The page
// owns one WordLookup, calls Initialise when its dialog initialises and
// OnLookupWord for every word to look up, and streams whatever document comes
// back into its control. The header comes from the style sheet.
class WordLookup {
public:
    // The dictionaries offered; they outlive the look-up.
    explicit WordLookup(const ModuleCatalogue& dictionaries) : m_dictionaries(dictionaries) {}

    // The Bible module cross references are read from. Without one, a cross
    // reference shows an empty verse.
    void SetVerseModule(std::shared_ptr<const BibleModule> module) { m_verseModule = std::move(module); }

    // Takes the program directory, makes the first dictionary current and
    // notes which lexicons are installed. A lexicon added later is not seen.
    void Initialise();

    // Looks up the word; a Strong's number goes to the lexicon of the
    // testament that holds `book`. Returns the document the page streams
    // in place of its whole content, or nothing when the page keeps what it
    // shows (a word of fewer than two characters, a Strong's number without
    // its ">" or whose lexicon is not installed, a cross reference without
    // two hyphens). A database failure is reported with ReportError; the
    // document returned is then the page's last lookup document as it stands
    // (for a dictionary, the header and "\cf1\b " only).
    [[nodiscard]] std::optional<QString> OnLookupWord(const QString& word, qint32 book);

    // The right-click menu: the long names of the installed dictionaries, in
    // catalogue order; empty when no menu is to be shown.
    [[nodiscard]] QStringList DictionaryMenuItems() const;
    // The index of the current dictionary; its menu item carries the check.
    [[nodiscard]] qint32 CurrentDictionary() const { return m_dictionary; }
    // The index of the menu item chosen: a valid one makes its dictionary
    // current for the next plain-word lookup; any other changes nothing.
    void ChooseDictionary(qsizetype index);

    // The result document of the last dictionary or lexicon lookup.
    [[nodiscard]] const QString& Document() const { return m_document; }

private:
    [[nodiscard]] std::optional<QString> LookUpStrongsNumber(const QString& word, qint32 book);
    [[nodiscard]] std::optional<QString> LookUpCrossReference(const QString& word);
    [[nodiscard]] QString LookUpDictionaryWord(const QString& word);
    // The verse's text in the verse module; empty when there is none or it
    // cannot be read, which is not reported.
    [[nodiscard]] QString VerseTextOrNothing(quint32 code) const;

    const ModuleCatalogue& m_dictionaries;
    QString m_document;
    qint32 m_dictionary = 0;
    bool m_greekInstalled = false;
    bool m_hebrewInstalled = false;
    std::shared_ptr<const BibleModule> m_verseModule;
};
