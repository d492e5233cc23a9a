#include "core/lookup/wordlookup.h"

#include "core/style/stylesheet.h"
#include "core/modules/dictionarymodule.h"
#include "core/errors/errorreport.h"
#include "core/modules/modulepassword.h"
#include "core/lookup/lookupdocuments.h"
#include "core/lookup/lookupword.h"

#include <QFileInfo>

namespace {

const QString& Header()
{
    return SharedStyleSheet().documentHeader;
}

} // namespace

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
    const bool installed = lexicon == u"Hebrew" ? m_hebrewInstalled : m_greekInstalled;
    if (!installed)
        return std::nullopt;
    const std::optional<QString> number = StrongsNumberOf(word);
    if (!number)
        return std::nullopt;

    try {
        const std::optional<QString> entry =
            DictionaryModule::Open(ModulePath(lexicon), ModulePassword()).LexiconEntry(*number);
        m_document = entry ? RowTextDocument(Header(), *entry)
                              : LexiconNotFoundDocument(Header(), *number);
    } catch (const ModuleError& error) {
        ReportError(error);
    }
    return m_document;
}

std::optional<QString> WordLookup::LookUpCrossReference(const QString& word)
{
    const CrossReferenceTarget target = ParseCrossReference(word);
    QString text;
    switch (target.kind) {
    case CrossReferenceTarget::Kind::Malformed:
        return std::nullopt;
    case CrossReferenceTarget::Kind::OutsideCanon:
        break;
    case CrossReferenceTarget::Kind::Verse:
        text = VerseTextOrNothing(EncodeVerseCode(target.reference));
        break;
    }
    return RowTextDocument(Header(), text);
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
    if (m_dictionary < 0 || m_dictionary >= m_dictionaries.count) {
        m_document = NoDictionaryDocument(Header(), word);
        return m_document;
    }
    const QString code = m_dictionaries.Code(m_dictionary);
    m_document = DictionaryDocumentOpening(Header());
    try {
        const std::optional<DictionaryEntry> entry =
            DictionaryModule::Open(ModulePath(code), ModulePassword()).FirstEntryBeginningWith(word);
        m_document = entry ? DictionaryEntryDocument(Header(), entry->headword, entry->text)
                              : DictionaryNotFoundDocument(Header(), word);
    } catch (const ModuleError& error) {
        ReportError(error);
    }
    return m_document;
}

QStringList WordLookup::DictionaryMenuItems() const
{
    if (m_dictionary < 0)
        return {};
    return m_dictionaries.longNames.mid(0, m_dictionaries.count);
}

void WordLookup::ChooseDictionary(qsizetype index)
{
    if (index >= 0 && index < m_dictionaries.count)
        m_dictionary = qint32(index);
}
