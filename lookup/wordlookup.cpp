#include "lookup/wordlookup.h"

#include "appearance/stylesheet.h"
#include "data/errorreport.h"
#include "data/modulepassword.h"
#include "lookup/lookupdocuments.h"
#include "lookup/lookupword.h"
#include "reader/biblemodulereader.h"
#include "scripture/modulecatalogue.h"

#include <QFileInfo>

namespace {

const QString LexiconQuery = QStringLiteral("select * from DictionaryTable where Code = ?1");
// The entries whose Code begins with the word (?2 is the word and "%"), the
// first in key order. The connection's LIKE is our own function, which SQLite
// cannot turn into a range of the index, so the range is written out: the
// keys from ?1, the word up to its first wildcard, to ?1 followed by the
// byte 0xFF, which no UTF-8 text holds. The key's NOCASE folds ASCII letters
// only, as LIKE does, so the range holds every entry that LIKE matches. The
// words are bound, so a quote in them ("Lord's") is only a character.
const QString DictionaryQuery =
    QStringLiteral("select * from DictionaryTable where Code >= ?1 and Code < ?1 || "
                   "cast(x'ff' as text) and Code like ?2 order by Code");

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

// The word up to LIKE's first wildcard, or up to a NUL, where SQLite ends
// the pattern: every key the pattern matches begins with it.
QString PrefixBeforeWildcards(const QString& word)
{
    qsizetype end = 0;
    while (end < word.size() && word[end] != u'%' && word[end] != u'_' && word[end] != QChar(0))
        ++end;
    return word.left(end);
}

// Opens a fresh recordset into `holder` (releasing what it held) and, when a
// first row exists, stands on it.
Recordset& OpenLookupRecordset(std::unique_ptr<Recordset>& holder, const QString& query,
                               const QString& connection, const QVariantList& parameters)
{
    holder = std::make_unique<Recordset>();
    holder->Open(query, connection, adOpenForwardOnly, adLockReadOnly, adCmdTableDirect,
                 parameters);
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
    m_nDictionary = 0;
    m_bGreekInstalled = QFileInfo::exists(ModulePath(QStringLiteral("Greek")));
    m_bHebrewInstalled = QFileInfo::exists(ModulePath(QStringLiteral("Hebrew")));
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
    const bool installed = lexicon == u"Hebrew" ? m_bHebrewInstalled : m_bGreekInstalled;
    if (!installed)
        return std::nullopt;
    const std::optional<QString> number = StrongsNumberOf(word);
    if (!number)
        return std::nullopt;

    m_strConnection = ModuleConnectionString(ModulePath(lexicon), ModulePassword());
    m_strQuery = LexiconQuery;
    try {
        Recordset& recordset = OpenLookupRecordset(m_pLexiconRs, m_strQuery, m_strConnection,
                                                   {StrongsNumberParameter(*number)});
        m_strDocument = recordset.IsEOF()
                            ? LexiconNotFoundDocument(Header(), *number)
                            : RowTextDocument(Header(), recordset.Field(1).toString());
        CloseLookupRecordset(m_pLexiconRs);
    } catch (const ComError& error) {
        ReportComError(error);
    }
    return m_strDocument;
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
        ReadVerseText(AbsoluteVerseIndex(target.reference), text);
        break;
    }
    return RowTextDocument(Header(), text);
}

QString WordLookup::LookUpDictionaryWord(const QString& word)
{
    if (m_nDictionary < 0 || m_nDictionary >= DictionaryCatalogue().count) {
        m_strDocument = NoDictionaryDocument(Header(), word);
        return m_strDocument;
    }
    const QString code = DictionaryCatalogue().Code(m_nDictionary);
    m_strConnection = ModuleConnectionString(ModulePath(code), ModulePassword());
    m_strQuery = DictionaryQuery;
    m_strDocument = DictionaryDocumentOpening(Header());
    try {
        Recordset& recordset = OpenLookupRecordset(m_pDictionaryRs, m_strQuery, m_strConnection,
                                                   {PrefixBeforeWildcards(word), word + u'%'});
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
