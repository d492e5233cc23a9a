#include "core/modules/rememberedpasswords.h"

#include "core/settings/settings.h"

#include <QMessageAuthenticationCode>
#include <QStringList>

namespace {

constexpr int TagLength = 16;

bool IsSettingsPassword(const ModuleKey& key)
{
    return key.settings && !key.password.isEmpty()
           && key.settings->ReadText(SettingKeys::ModulePassword) == key.password;
}

QStringList ReadTags(const Settings& settings)
{
    return settings.ReadText(SettingKeys::AcceptedPasswordTags).split(u' ', Qt::SkipEmptyParts);
}

// HMAC-SHA256 under the password of everything the module keeps of it, so a
// tag belongs to one password and one module file.
QString Tag(const PasswordVerifier& verifier, const QString& password)
{
    // Salt and key have fixed lengths, so the parts cannot run into each other.
    const QByteArray message =
        verifier.salt + verifier.key + QByteArray::number(verifier.iterations);
    // Qt's own SHA-256: OpenSSL's start-up, which reads its configuration
    // and registers every algorithm, would cost a search more than the search.
    const QByteArray digest = QMessageAuthenticationCode::hash(message, password.toUtf8(),
                                                               QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.first(TagLength).toHex());
}

} // namespace

bool PasswordAcceptedBefore(const PasswordVerifier& verifier, const ModuleKey& key)
{
    if (!IsSettingsPassword(key))
        return false;
    return ReadTags(*key.settings).contains(Tag(verifier, key.password));
}

void RememberPasswordAccepted(const PasswordVerifier& verifier, const ModuleKey& key)
{
    if (!IsSettingsPassword(key))
        return;
    const QString tag = Tag(verifier, key.password);
    QStringList tags = ReadTags(*key.settings);
    if (tags.value(0) == tag)
        return;
    tags.removeAll(tag);
    tags.prepend(tag);
    key.settings->WriteText(SettingKeys::AcceptedPasswordTags,
                            tags.mid(0, RememberedPasswordsKept).join(u' '));
}
