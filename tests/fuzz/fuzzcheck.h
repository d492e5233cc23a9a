#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// A promise the code under test broke: the run stops and libFuzzer keeps the
// input as a finding.
inline void FuzzCheck(bool kept, const char* promise)
{
    if (kept)
        return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

// The bytes read three ways: as UTF-8, the form module text and settings
// have; as Latin-1, so that every byte reaches the code as a character of its
// own; and as UTF-16, so that any code unit, a lone surrogate too, can occur.
inline QList<QString> TextReadings(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    QString units(qsizetype(size / 2), Qt::Uninitialized);
    if (!units.isEmpty())
        std::memcpy(units.data(), data, units.size() * sizeof(QChar));
    return {QString::fromUtf8(bytes), QString::fromLatin1(bytes), units};
}
