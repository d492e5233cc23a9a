#pragma once

#include <QtGlobal>

// The character that byte has in Windows code page 1252, RTF's usual \ansicpg.
// The five bytes the code page leaves undefined map to the control characters
// of the same value, as Windows itself converts them.
[[nodiscard]] char16_t Windows1252Character(quint8 byte);
