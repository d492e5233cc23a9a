/*
 * Turns a looked-up word into the document body to show: the word is classified first, then sent
 * to a lexicon, to a verse of the Bible module or to the current dictionary. Lexicon and
 * dictionary look-ups open their module anew for every word and leave the result in m_body, while
 * a cross reference returns a body of its own and leaves m_body alone. Initialise has to run
 * before the first look-up, because until then both lexicons count as not installed.
 */
#include "core/lookup/wordlookup.h"

#include "core/modules/dictionarymodule.h"
#include "core/errors/errorreport.h"
#include "core/modules/modulepassword.h"
#include "core/lookup/lookupdocuments.h"
#include "core/lookup/lookupword.h"

#include <QFileInfo>

void WordLookup::Initialise()
{
    m_dictionary = 0;
    m_greekInstalled = QFileInfo::exists(ModulePath(QStringLiteral("Greek")));
    m_hebrewInstalled = QFileInfo::exists(ModulePath(QStringLiteral("Hebrew")));
}

std::optional<QString> WordLookup::OnLookupWord(const QString& word, qint32 book)
{
    switch (KindOfLookupWord(word)) {
    case LookupKind::TooShort:
        return std::nullopt;
    case LookupKind::StrongsNumber:
        return LookUpStrongsNumber(word, book);
    case LookupKind::CrossReference:
        return LookUpCrossReference(word);
    case LookupKind::DictionaryWord:
        return LookUpDictionaryWord(word);
    }
    return std::nullopt;
}

std::optional<QString> WordLookup::LookUpStrongsNumber(const QString& word, qint32 book)
{
    const QString lexicon = LexiconCode(book);
    // Every code but "Hebrew" is judged by the Greek file.
    const bool installed = lexicon == u"Hebrew" ? m_hebrewInstalled : m_greekInstalled;
    if (!installed)
        return std::nullopt;
    const std::optional<QString> number = StrongsNumberOf(word);
    if (!number)
        return std::nullopt;

    try {
        const std::optional<QString> entry =
            DictionaryModule::Open(ModulePath(lexicon), ConfiguredModuleKey(m_settings))
                .LexiconEntry(*number);
        // Assigned only once the lexicon has answered, so a ModuleError leaves the body of the
        // previous lexicon or dictionary look-up to be returned.
        m_body = entry ? RowTextBody(*entry) : LexiconNotFoundBody(*number);
    } catch (const ModuleError& error) {
        ReportError(error);
    }
    return m_body;
}

std::optional<QString> WordLookup::LookUpCrossReference(const QString& word)
{
    const CrossReferenceTarget target = ParseCrossReference(word);
    QString text;
    switch (target.kind) {
    case CrossReferenceTarget::Kind::Malformed:
        return std::nullopt;
    // The text stays empty, so the page is replaced by an empty verse; only a malformed reference
    // keeps what it shows.
    case CrossReferenceTarget::Kind::OutsideCanon:
        break;
    case CrossReferenceTarget::Kind::Verse:
        text = VerseTextOrNothing(EncodeVerseCode(target.reference));
        break;
    }
    return RowTextBody(text);
}

QString WordLookup::VerseTextOrNothing(quint32 code) const
{
    if (!m_verseModule)
        return {};
    try {
        return m_verseModule->VerseText(code).value_or(QString());
    } catch (const ModuleError&) {
        // An unreadable verse shows as an empty one.
        return {};
    }
}

QString WordLookup::LookUpDictionaryWord(const QString& word)
{
    // With no dictionaries the index is 0 and so is the count, so this test also catches the empty
    // catalogue.
    if (m_dictionary < 0 || m_dictionary >= m_dictionaries.Count()) {
        m_body = NoDictionaryBody(word);
        return m_body;
    }
    const QString code = m_dictionaries.Code(m_dictionary);
    // Set before the module is opened, so that a failure returns this opening alone and not the
    // entry of an earlier word.
    m_body = DictionaryBodyOpening();
    try {
        const std::optional<DictionaryEntry> entry =
            DictionaryModule::Open(ModulePath(code), ConfiguredModuleKey(m_settings))
                .FirstEntryBeginningWith(word);
        m_body = entry ? DictionaryEntryBody(entry->headword, entry->text)
                       : DictionaryNotFoundBody(word);
    } catch (const ModuleError& error) {
        ReportError(error);
    }
    return m_body;
}

QStringList WordLookup::DictionaryMenuItems() const
{
    if (m_dictionary < 0)
        return {};
    return m_dictionaries.LongNames();
}

void WordLookup::ChooseDictionary(qsizetype index)
{
    if (index >= 0 && index < m_dictionaries.Count())
        m_dictionary = qint32(index);
}
