#pragma once

#include <QString>
#include <QStringView>

// A colour value: red in bits 0-7, green 8-15, blue 16-23.
using ColourValue = quint32;

// Whether a colour setting has the one shape that may go into the document
// header: "\redN\greenN\blueN", each N one to three ASCII digits of value 0
// to 255, so both "\red7" and the saved form "\red007" pass. Nothing else
// may stand before, between or after: no blank (RTF would read "\red 7" as
// \red and the text "7"), sign, ";" (it would add a colour to the table and
// move every later one), brace, other control word or other letter case.
// ParseRtfColour reads a value of this shape as it reads any other.
[[nodiscard]] bool IsRtfColour(QStringView text);

// "\red0\green100\blue0" -> 0x006400. Tolerates anything: components that
// cannot be found count as 0, and each keeps its low eight bits.
[[nodiscard]] ColourValue ParseRtfColour(QStringView text);

// The form the settings file keeps a display colour in:
// 0x006400 -> "\red000\green100\blue000".
[[nodiscard]] QString FormatRtfColour(ColourValue colour);
