#include "core/modules/passwordverifier.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <map>
#include <mutex>
#include <stdexcept>
#include <tuple>

namespace {

using DerivationKey = std::tuple<QByteArray, qint32, QByteArray>; // salt, iterations, password

struct DerivationCache {
    std::mutex mutex;
    std::map<DerivationKey, QByteArray> keys;
};

DerivationCache& Cache()
{
    static DerivationCache cache;
    return cache;
}

QByteArray Derive(const QByteArray& salt, qint32 iterations, const QByteArray& password)
{
    const DerivationKey cacheKey{salt, iterations, password};
    DerivationCache& cache = Cache();
    {
        const std::lock_guard lock(cache.mutex);
        const auto found = cache.keys.find(cacheKey);
        if (found != cache.keys.end())
            return found->second;
    }
    QByteArray key(PasswordVerifier::KeyLength, '\0');
    const int derived = PKCS5_PBKDF2_HMAC(
        password.constData(), int(password.size()),
        reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()), iterations,
        EVP_sha256(), int(key.size()), reinterpret_cast<unsigned char*>(key.data()));
    if (derived != 1)
        return {};
    const std::lock_guard lock(cache.mutex);
    cache.keys.emplace(cacheKey, key);
    return key;
}

} // namespace

bool IsWellFormed(const PasswordVerifier& verifier)
{
    return verifier.salt.size() == PasswordVerifier::SaltLength
           && verifier.key.size() == PasswordVerifier::KeyLength && verifier.iterations >= 1
           && verifier.iterations <= PasswordVerifier::MaximumIterations;
}

PasswordVerifier MakePasswordVerifier(const QString& password)
{
    PasswordVerifier verifier;
    verifier.salt.resize(PasswordVerifier::SaltLength);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(verifier.salt.data()),
                   int(verifier.salt.size()))
        != 1)
        throw std::runtime_error("The system offers no random bytes for the password salt.");
    verifier.key = Derive(verifier.salt, verifier.iterations, password.toUtf8());
    if (verifier.key.isEmpty())
        throw std::runtime_error("The password could not be hashed.");
    return verifier;
}

bool VerifierAccepts(const PasswordVerifier& verifier, const QString& password)
{
    if (!IsWellFormed(verifier))
        return false;
    const QByteArray key = Derive(verifier.salt, verifier.iterations, password.toUtf8());
    return key.size() == verifier.key.size()
           && CRYPTO_memcmp(key.constData(), verifier.key.constData(), size_t(key.size())) == 0;
}
