#include "lookup/wordlookup.h"

#include "appearance/stylesheet.h"
#include "data/errorreport.h"
#include "data/modulepassword.h"
#include "lookup/lookupdocuments.h"
#include "lookup/lookupword.h"
#include "reader/biblemodulereader.h"
#include "scripture/modulecatalogue.h"
#include "scripture/readingstate.h"

#include <QFileInfo>

namespace {

const QString LexiconQuery = QStringLiteral("select * from DictionaryTable where Code = ?1");
// The word is the bound pattern's prefix, so a quote in it ("Lord's") is
// only a character.
const QString DictionaryQuery = QStringLiteral("select * from DictionaryTable where Code like ?1");

const QString& Header()
{
    return SharedStyleSheet().documentHeader;
}

// Lexicon codes are numbers; a number that is not one ("<H430>") is passed as
// text and matches no row, so the page says it was not found.
QVariant StrongsNumberParameter(const QString& number)
{
    bool isNumber = false;
    const qint64 value = number.toLongLong(&isNumber);
    return isNumber ? QVariant(value) : QVariant(number);
}

// Opens a fresh recordset into `holder` (releasing what it held) and, when a
// first row exists, stands on it.
Recordset& OpenLookupRecordset(std::unique_ptr<Recordset>& holder, const QString& query,
                               const QString& connection, const QVariant& parameter)
{
    holder = std::make_unique<Recordset>();
    holder->Open(query, connection, adOpenForwardOnly, adLockReadOnly, adCmdTableDirect,
                 {parameter});
    if (!holder->IsBOF())
        holder->MoveFirst();
    return *holder;
}

void CloseLookupRecordset(std::unique_ptr<Recordset>& holder)
{
    if (holder->State() == adStateOpen) {
        holder->Close();
        holder.reset();
    }
}

} // namespace

WordLookup::WordLookup() = default;
WordLookup::~WordLookup() = default;

void WordLookup::Initialise()
{
    m_strProgramDir.clear();
    GetProgramDirectory(m_strProgramDir);
    m_nDictionary = 0;
    m_bGreekInstalled = QFileInfo::exists(ModulePathOf(QStringLiteral("Greek")));
    m_bHebrewInstalled = QFileInfo::exists(ModulePathOf(QStringLiteral("Hebrew")));
}

QString WordLookup::ModulePathOf(const QString& code) const
{
    return ModulePath(m_strProgramDir, code);
}

std::optional<QString> WordLookup::OnLookupWord()
{
    switch (KindOfLookupWord(SharedState().lookupWord)) {
    case LookupKind::TooShort:
        return std::nullopt;
    case LookupKind::StrongsNumber:
        return LookUpStrongsNumber();
    case LookupKind::CrossReference:
        return LookUpCrossReference();
    case LookupKind::DictionaryWord:
        return LookUpDictionaryWord();
    }
    return std::nullopt;
}

std::optional<QString> WordLookup::LookUpStrongsNumber()
{
    const QString lexicon = LexiconCode(SharedState().currentReference.book);
    const bool installed = lexicon == u"Hebrew" ? m_bHebrewInstalled : m_bGreekInstalled;
    if (!installed)
        return std::nullopt;
    const std::optional<QString> number = StrongsNumberOf(SharedState().lookupWord);
    if (!number)
        return std::nullopt;
    SharedState().lookupWord = *number;

    m_strConnection = ModuleConnectionString(ModulePathOf(lexicon), ModulePassword());
    m_strQuery = LexiconQuery;
    try {
        Recordset& recordset = OpenLookupRecordset(m_pLexiconRs, m_strQuery, m_strConnection,
                                                   StrongsNumberParameter(*number));
        m_strDocument = recordset.IsEOF()
                            ? LexiconNotFoundDocument(Header(), *number)
                            : RowTextDocument(Header(), recordset.Field(1).toString());
        CloseLookupRecordset(m_pLexiconRs);
    } catch (const ComError& error) {
        ReportComError(error);
    }
    return m_strDocument;
}

std::optional<QString> WordLookup::LookUpCrossReference()
{
    const CrossReferenceTarget target = ParseCrossReference(SharedState().lookupWord);
    QString text;
    switch (target.kind) {
    case CrossReferenceTarget::Kind::Malformed:
        return std::nullopt;
    case CrossReferenceTarget::Kind::OutsideCanon:
        break;
    case CrossReferenceTarget::Kind::Verse:
        ReadVerseText(AbsoluteVerseIndex(target.reference), text);
        break;
    }
    return RowTextDocument(Header(), text);
}

QString WordLookup::LookUpDictionaryWord()
{
    const QString word = SharedState().lookupWord;
    if (m_nDictionary < 0 || m_nDictionary >= DictionaryCatalogue().count) {
        m_strDocument = NoDictionaryDocument(Header(), word);
        return m_strDocument;
    }
    const QString code = DictionaryCatalogue().Code(m_nDictionary);
    m_strConnection = ModuleConnectionString(ModulePathOf(code), ModulePassword());
    m_strQuery = DictionaryQuery;
    m_strDocument = DictionaryDocumentOpening(Header());
    try {
        Recordset& recordset = OpenLookupRecordset(m_pDictionaryRs, m_strQuery, m_strConnection,
                                                   word + u'%');
        m_strDocument = recordset.IsEOF()
                            ? DictionaryNotFoundDocument(Header(), word)
                            : DictionaryEntryDocument(Header(), recordset.Field(0).toString(),
                                                      recordset.Field(1).toString());
        CloseLookupRecordset(m_pDictionaryRs);
    } catch (const ComError& error) {
        ReportComError(error);
    }
    return m_strDocument;
}

QStringList WordLookup::DictionaryMenuItems() const
{
    if (m_nDictionary < 0)
        return {};
    return DictionaryCatalogue().longNames.mid(0, DictionaryCatalogue().count);
}

void WordLookup::ChooseDictionary(int command)
{
    const qint32 index = command - 1;
    if (index >= 0 && index < DictionaryCatalogue().count)
        m_nDictionary = index;
}
