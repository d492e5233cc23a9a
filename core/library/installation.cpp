#include "core/library/installation.h"

#include <QDir>
#include <QFileInfo>

// The build defines these for this file alone (library/CMakeLists.txt), so
// that a new version or install layout recompiles one file.

QString ApplicationId()
{
    return QString::fromUtf8(VERSORA_APPLICATION_ID);
}

QString ApplicationVersion()
{
    return QString::fromUtf8(VERSORA_VERSION);
}

QString DataDirectoryFromBinDirectory()
{
    return QString::fromUtf8(VERSORA_DATA_FROM_BIN);
}

QString ImporterDirectoryFromBinDirectory()
{
    return QString::fromUtf8(VERSORA_IMPORTER_FROM_BIN);
}

QString ImporterPath(const QString& programDirectory)
{
    const QDir folder(programDirectory);
    for (const QString& buildTreePlace : {QStringLiteral("versora-import"),
                                          QStringLiteral("tools/versora-import")}) {
        const QString path = folder.filePath(buildTreePlace);
        if (QFileInfo::exists(path))
            return path;
    }
    return QDir::cleanPath(
        folder.filePath(ImporterDirectoryFromBinDirectory() + QStringLiteral("/versora-import")));
}
