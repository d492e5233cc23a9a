#include "core/modules/rememberedpasswords.h"

#include "core/settings/profile.h"
#include "core/modules/modulepassword.h"

#include <QStringList>

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace {

constexpr int TagLength = 16;

QString ReadTags()
{
    return GetProfileString(ModulePasswordSection.toString(),
                            RememberedPasswordsKey.toString(), {});
}

bool IsSettingsPassword(const QString& password)
{
    return !password.isEmpty()
           && GetProfileString(ModulePasswordSection.toString(), ModulePasswordKey.toString(), {})
                  == password;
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

bool PasswordAcceptedBefore(const PasswordVerifier& verifier, const QString& password)
{
    if (!IsSettingsPassword(password))
        return false;
    const QString tag = Tag(verifier, password);
    return !tag.isEmpty() && ReadTags().split(u' ', Qt::SkipEmptyParts).contains(tag);
}

void RememberPasswordAccepted(const PasswordVerifier& verifier, const QString& password)
{
    if (!IsSettingsPassword(password))
        return;
    const QString tag = Tag(verifier, password);
    if (tag.isEmpty())
        return;
    QStringList tags = ReadTags().split(u' ', Qt::SkipEmptyParts);
    if (tags.value(0) == tag)
        return;
    tags.removeAll(tag);
    tags.prepend(tag);
    WriteProfileString(ModulePasswordSection.toString(), RememberedPasswordsKey.toString(),
                       tags.mid(0, RememberedPasswordsKept).join(u' '));
}
