#include "reader/rtfreader.h"

#include "support/richtextpromises.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void ReadAndCheck(const QString& rtf)
{
    const QString broken = BrokenRichTextPromise(ReadRtf(rtf));
    if (!broken.isEmpty()) {
        std::fprintf(stderr, "RTF reader broke a promise: %s\n", qPrintable(broken));
        std::abort();
    }
}

} // namespace

// Every input is read three ways: as UTF-8, the form module text has; as
// Latin-1, so that every byte reaches the reader as a character of its own;
// and as UTF-16, so that any code unit, a lone surrogate too, can occur.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    ReadAndCheck(QString::fromUtf8(bytes));
    ReadAndCheck(QString::fromLatin1(bytes));
    QString units(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, units.size() * sizeof(QChar));
    ReadAndCheck(units);
    return 0;
}
