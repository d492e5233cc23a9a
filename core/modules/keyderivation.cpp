#include "core/modules/keyderivation.h"

#include <QLibrary>
#include <QString>

#include <openssl/evp.h>
#include <openssl/opensslv.h>

#include <stdexcept>

namespace {

// The headers give the exact signatures; the symbols come from the library
// loaded at run time.
using Pbkdf2Function = decltype(&PKCS5_PBKDF2_HMAC);
using DigestFunction = decltype(&EVP_sha256);

struct Libcrypto {
    Pbkdf2Function pbkdf2 = nullptr;
    DigestFunction sha256 = nullptr;
    QString loadProblem;
};

Libcrypto Load()
{
    // The soname of the OpenSSL the headers belong to, e.g. libcrypto.so.3.
    // QLibrary leaves the library loaded when it goes out of scope.
    QLibrary library(QStringLiteral("crypto"), OPENSSL_VERSION_MAJOR);
    Libcrypto functions;
    functions.pbkdf2 = reinterpret_cast<Pbkdf2Function>(library.resolve("PKCS5_PBKDF2_HMAC"));
    functions.sha256 = reinterpret_cast<DigestFunction>(library.resolve("EVP_sha256"));
    if (!functions.pbkdf2 || !functions.sha256)
        functions.loadProblem = library.errorString();
    return functions;
}

// Loaded once per process, like any shared library; the initialisation of a
// local static is safe when searches on several threads get here together.
const Libcrypto& LoadedLibcrypto()
{
    static const Libcrypto functions = Load();
    return functions;
}

} // namespace

QByteArray DerivePbkdf2Sha256(const QByteArray& password, const QByteArray& salt,
                              qint32 iterations, qsizetype length)
{
    const Libcrypto& libcrypto = LoadedLibcrypto();
    if (!libcrypto.loadProblem.isEmpty())
        throw std::runtime_error(
            QStringLiteral("The module password cannot be checked: libcrypto, which hashes it, "
                           "could not be loaded (%1).")
                .arg(libcrypto.loadProblem)
                .toStdString());
    QByteArray key(length, '\0');
    const int derived = libcrypto.pbkdf2(
        password.constData(), int(password.size()),
        reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()), iterations,
        libcrypto.sha256(), int(key.size()), reinterpret_cast<unsigned char*>(key.data()));
    if (derived != 1)
        throw std::runtime_error("The module password could not be hashed.");
    return key;
}
