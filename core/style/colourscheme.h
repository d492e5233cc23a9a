#pragma once

#include "core/style/colourvalue.h"

#include <QString>

// Which of the two sets of colours a text is shown in. Light is the look the
// settings have always described; Dark is for a desktop whose windows are
// dark, where the light set's black text would vanish.
enum class ColourScheme { Light, Dark };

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
    ColourValue activeVerse = 0;
    ColourValue highlight = 0;
    ColourValue searchHighlight = 0;
};

[[nodiscard]] const ColourSet& ColoursOf(ColourScheme scheme);

// A desktop is dark when its window colour is darker than middle grey
// (HSL lightness 0 to 255, as QColor::lightness gives it).
[[nodiscard]] ColourScheme SchemeForWindowLightness(int lightness);
