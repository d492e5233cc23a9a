#pragma once

#include <QByteArray>
#include <QString>

// What a module keeps of its password: a PBKDF2-HMAC-SHA256 key derived with
// a random salt. Enough to tell the right password from a wrong one, useless
// for recovering it without guessing, and each guess costs `iterations`
// rounds of the hash.

struct PasswordVerifier {
    static constexpr qint32 DefaultIterations = 100000;
    static constexpr qint32 MaximumIterations = 10000000; // above this a check would hang
    static constexpr qsizetype SaltLength = 16;
    static constexpr qsizetype KeyLength = 32;

    QByteArray salt;
    qint32 iterations = DefaultIterations;
    QByteArray key;
};

// Salt and key of the right length, iterations in 1..MaximumIterations.
[[nodiscard]] bool IsWellFormed(const PasswordVerifier& verifier);

// A verifier of `password` with a fresh random salt. Throws
// std::runtime_error when the key cannot be derived (keyderivation.h).
[[nodiscard]] PasswordVerifier MakePasswordVerifier(const QString& password);

// True when `password` derives the verifier's key. The slow derivation is
// done once per process for each (salt, iterations, password): every search
// and lookup opens the module again, and must not pay for it each time. A
// verifier that is not well formed accepts nothing. Throws as
// MakePasswordVerifier does.
[[nodiscard]] bool VerifierAccepts(const PasswordVerifier& verifier, const QString& password);
