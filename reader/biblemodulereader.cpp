#include "reader/biblemodulereader.h"

#include "data/modulepassword.h"
#include "reader/versegroup.h"
#include "scripture/canon.h"

namespace {

std::shared_ptr<Recordset>& VerseRecordset()
{
    static std::shared_ptr<Recordset> recordset;
    return recordset;
}

const QString VerseSeparator = QStringLiteral("\\par ");

// "If not BOF, MoveFirst", then forward from the first row: every reader
// positions this way, because the main recordset may stand anywhere after a
// verse was read through the shared verse recordset.
void MoveToRow(Recordset& recordset, qint32 index)
{
    if (!recordset.IsBOF())
        recordset.MoveFirst();
    recordset.Move(index - 1);
}

} // namespace

BibleModuleReader::~BibleModuleReader()
{
    ReleaseRecordset();
}

void BibleModuleReader::ReleaseRecordset()
{
    // The shared verse recordset may keep the recordset alive after this
    // reader has gone: it must not write into this reader's row buffer then.
    if (m_pRecordset)
        m_pRecordset->BindToRecordset(nullptr);
    m_pRecordset.reset();
}

void BibleModuleReader::OpenModule(const QString& modulePath)
{
    ReleaseRecordset();
    m_strConnection = ModuleConnectionString(modulePath, ModulePassword());
    m_pRecordset = std::make_shared<Recordset>();
    m_strSql = QStringLiteral("select * from BibleTable");
    m_pRecordset->Open(m_strSql, m_strConnection, adOpenForwardOnly, adLockOptimistic,
                       adCmdTableDirect);
    m_pRecordset->BindToRecordset(&m_row);
    VerseRecordset() = m_pRecordset;
}

void BibleModuleReader::BuildChapterDocument(const QString& header, qint32 book, qint32 chapter,
                                             QString& document, QList<quint32>& codes)
{
    const qint32 verseCount = ChapterVerseCount(book, chapter);
    const qint32 first = verseCount > 0 ? AbsoluteVerseIndex({book, chapter, 1}) : 0;
    if (!m_pRecordset)
        throw ComError(E_POINTER_RESULT, QString());
    document = header;
    codes.clear();
    if (verseCount > 0) {
        MoveToRow(*m_pRecordset, first);
        // The verses of the longest chapter fit in about 60 KB of RTF.
        document.reserve(header.size() + verseCount * 400);
        codes.reserve(verseCount);
    }
    for (qint32 verse = 1; verse <= verseCount; ++verse) {
        codes.append(EncodeVerseCode({book, chapter, verse}));
        // A damaged verse must not spoil the verses after it.
        AppendVerseGroup(document, m_row.m_szText);
        document += VerseSeparator;
        m_pRecordset->MoveNext();
    }
    document += u'}';
}

std::shared_ptr<Recordset> SharedVerseRecordset()
{
    return VerseRecordset();
}

void ReleaseSharedVerseRecordset()
{
    VerseRecordset().reset();
}

void ReadVerseText(qint32 index, QString& text)
{
    const std::shared_ptr<Recordset> recordset = VerseRecordset();
    if (!recordset || index < 1)
        return;
    try {
        MoveToRow(*recordset, index);
        text = recordset->Field(1).toString();
    } catch (const ComError&) {
        // An unreadable verse shows as an empty one.
    }
}
