/*
 * Holds the settings path in one static string and builds a short-lived IniFile on it for each
 * access, so a read goes to the file again and sees what another process has written. Until
 * SetUpSettingsFile or SetProfileFileName has set a path, reads give the caller's default and
 * writes are dropped.
 */
#include "app/profile.h"

#include "app/inifile.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString& ProfilePath()
{
    static QString path;
    return path;
}

} // namespace

void SetProfileFileName(const QString& path)
{
    ProfilePath() = path;
}

QString ProfileFileName()
{
    return ProfilePath();
}

qint32 GetProfileInt(const QString& section, const QString& key, qint32 defaultValue)
{
    return IniFile(ProfilePath()).ReadInt(section, key, defaultValue);
}

QString GetProfileString(const QString& section, const QString& key, const QString& defaultValue)
{
    return IniFile(ProfilePath()).ReadString(section, key, defaultValue);
}

void WriteProfileInt(const QString& section, const QString& key, qint32 value)
{
    // With an empty path the lock file would be named just ".lock" and land in the working
    // directory.
    if (!ProfilePath().isEmpty())
        IniFile(ProfilePath()).WriteInt(section, key, value);
}

void WriteProfileString(const QString& section, const QString& key, const QString& value)
{
    if (!ProfilePath().isEmpty())
        IniFile(ProfilePath()).WriteString(section, key, value);
}

QString SetUpSettingsFile()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) {
        // Also clears a path set earlier, so nothing goes on writing to the old file.
        SetProfileFileName({});
        return {};
    }
    const QString folder = base + QStringLiteral("/Versora");
    QDir().mkpath(folder); // an existing folder is no error; a failure shows in the writes
    const QString path = folder + QStringLiteral("/Versora.ini");
    SetProfileFileName(path);
    return path;
}
