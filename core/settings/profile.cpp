#include "core/settings/profile.h"

#include "core/settings/inifile.h"
#include "core/errors/errorreport.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// The settings are read from the file once and kept; the store reads the
// file again only when another process has changed it.
IniFile& Store()
{
    static IniFile store({});
    return store;
}

} // namespace

void SetProfileFileName(const QString& path)
{
    Store() = IniFile(path, ReportMessage);
}

QString ProfileFileName()
{
    return Store().Path();
}

qint32 GetProfileInt(const QString& section, const QString& key, qint32 defaultValue)
{
    return Store().ReadInt(section, key, defaultValue);
}

QString GetProfileString(const QString& section, const QString& key, const QString& defaultValue)
{
    return Store().ReadString(section, key, defaultValue);
}

void WriteProfileInt(const QString& section, const QString& key, qint32 value)
{
    if (!ProfileFileName().isEmpty())
        Store().WriteInt(section, key, value);
}

void WriteProfileString(const QString& section, const QString& key, const QString& value)
{
    if (!ProfileFileName().isEmpty())
        Store().WriteString(section, key, value);
}

QString ProfileReadError()
{
    return Store().ReadError();
}

ProfileWriteBatch::ProfileWriteBatch()
{
    Store().HoldWrites();
}

ProfileWriteBatch::~ProfileWriteBatch()
{
    Store().SaveHeldWrites();
}

QString SetUpSettingsFile()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) {
        SetProfileFileName({});
        return {};
    }
    const QString folder = base + QStringLiteral("/Versora");
    QDir().mkpath(folder); // an existing folder is no error; a failure shows in the saves
    const QString path = folder + QStringLiteral("/Versora.ini");
    SetProfileFileName(path);
    return path;
}
