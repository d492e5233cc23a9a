/*
 * Finds the module password, the environment before the settings, and makes one when neither holds
 * it. A generated password is returned only after the settings file has been restricted to its
 * owner, written, and read back through the same lookup that later opens use; a failure at any of
 * these steps throws instead. A password that is already configured is returned without touching
 * the file.
 */
#include "core/modules/modulepassword.h"

#include "core/settings/inifile.h"
#include "core/settings/settings.h"
#include "core/errors/moduleerror.h"

#include <QFile>
#include <QRandomGenerator>

namespace {

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Creates the file if need be and takes it away from everyone but its owner
// before the password goes in. The settings store replaces the file on every
// write and keeps the permissions of the file it replaces.
bool RestrictToOwner(const QString& path)
{
    QFile file(path);
    // Only a missing file is opened, since opening with WriteOnly would truncate an existing one
    // and lose its settings.
    if (!file.exists() && !file.open(QIODevice::WriteOnly))
        return false;
    file.close();
    return file.setPermissions(OwnerOnly);
}

[[noreturn]] void ThrowCannotStore(const QString& path)
{
    const QString where = path.isEmpty() ? QStringLiteral("no settings file is known")
                                         : QStringLiteral("'%1' cannot be written").arg(path);
    throw ModuleError(ErrorKind::Failure,
                   QStringLiteral("The module password cannot be stored: %1. Set the environment "
                                  "variable %2 instead.")
                       .arg(where, QLatin1String(ModulePasswordVariable)));
}

} // namespace

QString ModulePassword(const Settings& settings)
{
    const QString fromEnvironment = qEnvironmentVariable(ModulePasswordVariable);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return settings.ReadText(SettingKeys::ModulePassword);
}

ModuleKey ConfiguredModuleKey(Settings& settings)
{
    return {ModulePassword(settings), settings};
}

QString WhyNoModulePassword(const ModuleKey& key)
{
    // Tested first, because an unreadable file may well hold a password, and saying that none is
    // set would mislead. A key without settings gets the second message.
    if (key.settings && !key.settings->ReadError().isEmpty())
        return QStringLiteral("The module password cannot be known, since the settings file "
                              "'%1' that may hold it cannot be read.")
            .arg(key.settings->Path());
    return QStringLiteral("No module password is set: give it as %1 in section [%2] of the "
                          "settings file, or in the environment variable %3.")
        .arg(SettingKeys::ModulePassword.name, SettingKeys::ModulePassword.section,
             QLatin1String(ModulePasswordVariable));
}

QString GenerateModulePassword()
{
    static constexpr QStringView Alphabet =
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString password;
    password.reserve(GeneratedPasswordLength);
    // bounded() excludes its upper limit, so the 62 characters are drawn by index 0 to 61.
    for (qsizetype i = 0; i < GeneratedPasswordLength; ++i)
        password += Alphabet[QRandomGenerator::system()->bounded(int(Alphabet.size()))];
    return password;
}

QString EnsureModulePassword(Settings& settings)
{
    const QString configured = ModulePassword(settings);
    if (!configured.isEmpty())
        return configured;
    const QString path = settings.Path();
    if (path.isEmpty() || !RestrictToOwner(path))
        ThrowCannotStore(path);
    const QString password = GenerateModulePassword();
    // A file of its own, without the store's message: a failure here is
    // thrown, with what to do instead.
    IniFile file(path);
    // The read back goes through the caller's settings, not through file, so it shows that the
    // caller sees the new password. The environment was found empty above and so does not answer
    // in its place.
    if (!file.WriteString(SettingKeys::ModulePassword.section.toString(),
                          SettingKeys::ModulePassword.name.toString(), password)
        || ModulePassword(settings) != password)
        ThrowCannotStore(path);
    return password;
}
