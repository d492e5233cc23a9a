#pragma once

#include <QByteArrayView>
#include <QString>

// A SWORD module's text, and the values of its conf, are in the encoding its
// conf names: UTF-8, or Latin-1 where it says so or says nothing. Modules
// that claim Latin-1 are written in the Windows code page that extends it
// (curly quotes and dashes at 0x80-0x9f), so Latin-1 is read as that.

enum class SwordEncoding { Utf8, Latin1 };

[[nodiscard]] QString DecodeSwordText(QByteArrayView bytes, SwordEncoding encoding);
