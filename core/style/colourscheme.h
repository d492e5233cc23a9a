#pragma once

#include "core/style/stylesheet.h"

#include <QString>

// The colours one scheme gives the header's colour table and the text
// controls. The table entries are RTF colour definitions, in the order of the
// header's table; the last three have no setting of their own.
struct ColourSet {
    QString verse;
    QString normal;
    QString strong;
    QString footnote;
    QString crossref;
    QString wordsOfJesus; // \cf6
    QString blue;         // \cf7
    QString black;        // \cf8
    ColourValue background = 0;
    ColourValue ActiveVerse = 0;
    ColourValue HighLight = 0;
    ColourValue SearchHighLight = 0;
};

[[nodiscard]] const ColourSet& ColoursOf(ColourScheme scheme);

// A desktop is dark when its window colour is darker than middle grey
// (HSL lightness 0 to 255, as QColor::lightness gives it).
[[nodiscard]] ColourScheme SchemeForWindowLightness(int lightness);

// Whether every colour the sheet holds is the light set's default: anyone who
// changed one in the settings chose his colours against each other, so a
// dark desktop leaves all of them as they are.
[[nodiscard]] bool HasDefaultColours(const StyleSheet& sheet);

// The sheet as shown in the scheme: the saved sheet itself for Light, or for
// Dark when its colours were edited; otherwise every colour of the dark set.
// The header is not rebuilt: call DocumentHeaderOf on the result.
[[nodiscard]] StyleSheet InColourScheme(const StyleSheet& saved, ColourScheme scheme);
