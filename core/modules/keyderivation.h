#pragma once

#include <QByteArray>

// PBKDF2-HMAC-SHA256 as OpenSSL's libcrypto computes it: every module's
// password verifier was written with it, so a key derived here must match
// theirs byte for byte.
//
// libcrypto is loaded on the first derivation rather than when the program
// starts. Mapping it costs every process almost a millisecond, more than a
// whole search in versora-tool, and most processes never derive a key: a
// password accepted before is recognised by its remembered tag.
//
// Throws std::runtime_error when libcrypto cannot be loaded or the derivation
// fails.
[[nodiscard]] QByteArray DerivePbkdf2Sha256(const QByteArray& password, const QByteArray& salt,
                                            qint32 iterations, qsizetype length);
