/*
 * Passes every read and write to one IniFile, handing it a SettingKey's section, name and fallback
 * as strings; a batch holds that file's writes until it ends.
 */
#include "core/settings/settings.h"

#include "core/errors/errorreport.h"

#include <QDir>
#include <QStandardPaths>

Settings::Settings(QString path) : m_file(std::move(path), ReportMessage) {}

// Each return builds the object in the caller's own place, since Settings cannot be copied.
Settings Settings::InConfigFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        return Settings(QString());
    const QString folder = base + QStringLiteral("/Versora");
    QDir().mkpath(folder); // an existing folder is no error; a failure shows in the saves
    return Settings(folder + QStringLiteral("/Versora.ini"));
}

QString Settings::ReadText(const SettingKey& key) const
{
    return m_file.ReadString(key.section.toString(), key.name.toString(), key.fallback.toString());
}

qint32 Settings::ReadNumber(const SettingKey& key) const
{
    // A fallback that is no decimal number, such as an empty one, gives 0.
    return m_file.ReadInt(key.section.toString(), key.name.toString(), key.fallback.toInt());
}

void Settings::WriteText(const SettingKey& key, const QString& value)
{
    // Without a path the write ends here, so a batch then has nothing to save.
    if (!Path().isEmpty())
        m_file.WriteString(key.section.toString(), key.name.toString(), value);
}

void Settings::WriteNumber(const SettingKey& key, qint32 value)
{
    if (!Path().isEmpty())
        m_file.WriteInt(key.section.toString(), key.name.toString(), value);
}

SettingsWriteBatch::SettingsWriteBatch(Settings& settings) : m_settings(settings)
{
    m_settings.m_file.HoldWrites();
}

SettingsWriteBatch::~SettingsWriteBatch()
{
    // A destructor cannot return the result; a failed save is told through ReportMessage.
    m_settings.m_file.SaveHeldWrites();
}
