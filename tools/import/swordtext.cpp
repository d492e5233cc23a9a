/*
 * Turns the raw bytes of a module into a QString, as UTF-8 or one character per byte through a
 * Windows-1252 lookup.
 */
#include "tools/import/swordtext.h"

#include "core/text/windows1252.h"

QString DecodeSwordText(QByteArrayView bytes, SwordEncoding encoding)
{
    if (encoding == SwordEncoding::Utf8)
        return QString::fromUtf8(bytes);
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(QChar(Windows1252Character(quint8(byte))));
    return text;
}
