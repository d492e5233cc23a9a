#pragma once

#include "core/modules/biblemodule.h"
#include "core/library/modulecatalogue.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class Settings;

// The logic of the Lookup page: what a double-clicked word means. The page
// owns one WordLookup, calls Initialise when its dialog initialises and
// OnLookupWord for every word to look up, and shows whatever document body
// comes back (lookupdocuments.h) in place of its whole content, under the
// header of the look it shows it in.
class WordLookup {
public:
    // The dictionaries offered, and the settings whose module key opens them
    // and the lexicons; both outlive the look-up.
    WordLookup(const ModuleCatalogue& dictionaries, Settings& settings)
        : m_dictionaries(dictionaries), m_settings(settings)
    {
    }

    // The Bible module cross references are read from. Without one, a cross
    // reference shows an empty verse.
    void SetVerseModule(std::shared_ptr<const BibleModule> module) { m_verseModule = std::move(module); }

    // Takes the program directory, makes the first dictionary current and
    // notes which lexicons are installed. A lexicon added later is not seen.
    void Initialise();

    // Looks up the word; a Strong's number goes to the lexicon of the
    // testament that holds `book`. Returns the body the page shows in place
    // of its whole content, or nothing when the page keeps what it shows (a
    // word of fewer than two characters, a Strong's number without its ">"
    // or whose lexicon is not installed, a cross reference without two
    // hyphens). A database failure is reported with ReportError; the body
    // returned is then the page's last lookup body as it stands (for a
    // dictionary, "\cf1\b " only).
    [[nodiscard]] std::optional<QString> OnLookupWord(const QString& word, qint32 book);

    // The right-click menu: the long names of the installed dictionaries, in
    // catalogue order; empty when no menu is to be shown.
    [[nodiscard]] QStringList DictionaryMenuItems() const;
    // The index of the current dictionary; its menu item carries the check.
    [[nodiscard]] qint32 CurrentDictionary() const { return m_dictionary; }
    // The index of the menu item chosen: a valid one makes its dictionary
    // current for the next plain-word lookup; any other changes nothing.
    void ChooseDictionary(qsizetype index);

    // The body of the last dictionary or lexicon lookup.
    [[nodiscard]] const QString& Body() const { return m_body; }

private:
    [[nodiscard]] std::optional<QString> LookUpStrongsNumber(const QString& word, qint32 book);
    [[nodiscard]] std::optional<QString> LookUpCrossReference(const QString& word);
    [[nodiscard]] QString LookUpDictionaryWord(const QString& word);
    // The verse's text in the verse module; empty when there is none or it
    // cannot be read, which is not reported.
    [[nodiscard]] QString VerseTextOrNothing(quint32 code) const;

    const ModuleCatalogue& m_dictionaries;
    Settings& m_settings;
    QString m_body;
    qint32 m_dictionary = 0;
    bool m_greekInstalled = false;
    bool m_hebrewInstalled = false;
    std::shared_ptr<const BibleModule> m_verseModule;
};
