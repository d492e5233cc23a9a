#include "core/modules/rememberedpasswords.h"

#include "core/settings/settings.h"

#include <QStringList>

#include <openssl/evp.h>
#include <openssl/hmac.h>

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
    const QByteArray key = password.toUtf8();
    // Salt and key have fixed lengths, so the parts cannot run into each other.
    const QByteArray message =
        verifier.salt + verifier.key + QByteArray::number(verifier.iterations);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    if (!HMAC(EVP_sha256(), key.constData(), int(key.size()),
              reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()),
              digest, &digestLength))
        return {};
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(digest), TagLength).toHex());
}

} // namespace

bool PasswordAcceptedBefore(const PasswordVerifier& verifier, const ModuleKey& key)
{
    if (!IsSettingsPassword(key))
        return false;
    const QString tag = Tag(verifier, key.password);
    return !tag.isEmpty() && ReadTags(*key.settings).contains(tag);
}

void RememberPasswordAccepted(const PasswordVerifier& verifier, const ModuleKey& key)
{
    if (!IsSettingsPassword(key))
        return;
    const QString tag = Tag(verifier, key.password);
    if (tag.isEmpty())
        return;
    QStringList tags = ReadTags(*key.settings);
    if (tags.value(0) == tag)
        return;
    tags.removeAll(tag);
    tags.prepend(tag);
    key.settings->WriteText(SettingKeys::AcceptedPasswordTags,
                            tags.mid(0, RememberedPasswordsKept).join(u' '));
}
