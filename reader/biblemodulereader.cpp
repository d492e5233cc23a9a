/*
 * Holds either an open module or the error that kept it from opening, never both, and joins a
 * chapter's verses into one RTF document.
 */
#include "reader/biblemodulereader.h"

#include "data/modulepassword.h"
#include "reader/versegroup.h"

namespace {

const QString VerseSeparator = QStringLiteral("\\par ");

} // namespace

void BibleModuleReader::OpenModule(const QString& modulePath)
{
    // Both are cleared first, so a failed opening cannot leave the earlier module in use.
    m_module.reset();
    m_openFailure.reset();
    try {
        m_module = BibleModule::Open(modulePath, ModulePassword());
    } catch (const ModuleError& error) {
        m_openFailure = error;
        throw;
    }
}

const BibleModule& BibleModuleReader::OpenedModule() const
{
    if (m_module)
        return *m_module;
    if (m_openFailure)
        throw *m_openFailure;
    throw ModuleError(ErrorKind::NoModule, QString());
}

void BibleModuleReader::BuildChapterDocument(const QString& header, qint32 book, qint32 chapter,
                                             QString& document, QList<quint32>& codes)
{
    const QList<ModuleVerse> verses = OpenedModule().ChapterVerses(book, chapter);
    document = header;
    codes.clear();
    // The verses of the longest chapter fit in about 60 KB of RTF.
    document.reserve(header.size() + verses.size() * 400);
    codes.reserve(verses.size());
    for (const ModuleVerse& verse : verses) {
        // Codes and verse groups are appended in step, so the code at index i belongs to the i-th
        // group.
        codes.append(verse.code);
        // A damaged verse must not spoil the verses after it.
        AppendVerseGroup(document, verse.text);
        document += VerseSeparator;
    }
    // Closes the RTF group that the header leaves open.
    document += u'}';
}
