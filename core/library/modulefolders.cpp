/*
 * Derives an ordered list of module folders from the environment, the program directory and Qt's
 * standard locations, and finds a module's file in it. SearchedModuleFolders chooses which of
 * these sources applies, and FindModuleFile walks the list it is given until a folder has the
 * file. Nothing is kept between calls.
 */
#include "core/library/modulefolders.h"

#include "core/library/installation.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

bool IsPlainModuleCode(QStringView code)
{
    constexpr qsizetype LongestCode = 64;
    if (code.isEmpty() || code.size() > LongestCode)
        return false;
    // The ranges are spelt out because QChar's own letter test would also accept letters outside
    // ASCII, such as "é".
    for (const QChar character : code) {
        const char16_t unit = character.unicode();
        const bool plain = (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z')
                           || (unit >= u'0' && unit <= u'9') || unit == u'_' || unit == u'-';
        if (!plain)
            return false;
    }
    return true;
}

QString ModulePath(const QString& directory, const QString& code)
{
    return directory + u'/' + code + ModuleExtension.toString();
}

bool IsInstalledProgramDirectory(const QString& programDirectory)
{
    if (programDirectory.isEmpty())
        return false;
    const QString desktopEntry = QDir(programDirectory).filePath(
        DataDirectoryFromBinDirectory() + QStringLiteral("/applications/") + ApplicationId() +
        QStringLiteral(".desktop"));
    return QFileInfo(desktopEntry).isFile();
}

QString UserModuleFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Versora/modules");
}

QStringList SystemModuleFolders()
{
    // The first of the standard locations is the user's own data folder.
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).mid(1);
    // The user's folder is spelt "Versora" and these "versora", which are different names on a
    // case-sensitive file system.
    for (QString& folder : folders)
        folder += QStringLiteral("/versora/modules");
    return folders;
}

QStringList SearchedModuleFolders(const QString& programDirectory)
{
    // An unset variable and one set to nothing both read as empty here, so an empty value counts
    // as unset.
    const QString configured = qEnvironmentVariable(ModuleDirectoryVariable);
    if (!configured.isEmpty())
        return {configured};
    if (IsInstalledProgramDirectory(programDirectory))
        return QStringList{UserModuleFolder()} + SystemModuleFolders();
    if (programDirectory.isEmpty())
        return {};
    return {programDirectory};
}

QString FindModuleFile(const QStringList& folders, const QString& code)
{
    for (const QString& folder : folders) {
        const QString path = ModulePath(folder, code);
        if (QFileInfo::exists(path))
            return path;
    }
    // value(0) gives an empty string for an empty list, where at(0) would be out of range. A
    // returned path is therefore no proof that a file exists.
    return ModulePath(folders.value(0), code);
}
