/*
 * Makes and checks salted password verifiers. Both derive through one process-wide cache, so a
 * password checked again, or checked after its verifier was made here, costs a lookup instead of
 * the full iteration count. A verifier's shape is tested first, and the derived key is then
 * compared without an early exit.
 */
#include "core/modules/passwordverifier.h"

#include "core/modules/keyderivation.h"

#include <QRandomGenerator>

#include <map>
#include <mutex>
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
    // Derived outside the lock, so that a slow derivation holds up no other thread. Two threads
    // that miss together both derive the same key, and emplace keeps the first. A derivation that
    // throws leaves nothing in the cache.
    const QByteArray key =
        DerivePbkdf2Sha256(password, salt, iterations, PasswordVerifier::KeyLength);
    const std::lock_guard lock(cache.mutex);
    cache.keys.emplace(cacheKey, key);
    return key;
}

// Takes as long whichever byte differs, so the time of a wrong guess tells
// nothing about how close it came.
bool SameBytes(const QByteArray& one, const QByteArray& other)
{
    if (one.size() != other.size())
        return false;
    unsigned char difference = 0;
    // Differing bits pile up: 0x41 against 0x43 leaves 0x02, which no later byte can clear.
    for (qsizetype i = 0; i < one.size(); ++i)
        difference |= static_cast<unsigned char>(one[i] ^ other[i]);
    return difference == 0;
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
    // The system's cryptographic generator (getrandom on Linux).
    static_assert(PasswordVerifier::SaltLength % sizeof(quint32) == 0);
    // Four 32-bit words make the 16 bytes of SaltLength.
    quint32 salt[PasswordVerifier::SaltLength / sizeof(quint32)];
    QRandomGenerator::system()->fillRange(salt);
    verifier.salt = QByteArray(reinterpret_cast<const char*>(salt), sizeof salt);
    verifier.key = Derive(verifier.salt, verifier.iterations, password.toUtf8());
    return verifier;
}

bool VerifierAccepts(const PasswordVerifier& verifier, const QString& password)
{
    // Refused before deriving, so a stored iteration count above the maximum is never run.
    if (!IsWellFormed(verifier))
        return false;
    return SameBytes(Derive(verifier.salt, verifier.iterations, password.toUtf8()), verifier.key);
}
