/*
 * Holds either an open module or the error that kept it from opening, and every chapter read gets
 * whichever is there.
 */
#include "core/chapter/biblemodulereader.h"

void BibleModuleReader::OpenModule(const QString& modulePath, const ModuleKey& key)
{
    m_module.reset();
    m_openFailure.reset();
    try {
        m_module = BibleModule::Open(modulePath, key);
    } catch (const ModuleError& error) {
        m_openFailure = error;
        throw;
    }
}

const BibleModule& BibleModuleReader::OpenedModule() const
{
    if (m_module)
        return *m_module;
    // Throws a copy, so the stored error stays for the next read.
    if (m_openFailure)
        throw *m_openFailure;
    throw ModuleError(ErrorKind::NoModule, QString());
}

ChapterText BibleModuleReader::ReadChapter(QStringView header, qint32 book, qint32 chapter) const
{
    return ChapterText(header, OpenedModule().ChapterVerses(book, chapter));
}
