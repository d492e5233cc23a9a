#pragma once

#include "core/style/colourvalue.h"

#include <QString>

#include <array>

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
    // The backgrounds of a reader's highlights, in the order the study file
    // numbers its colours: yellow, green, blue, pink, orange. Each keeps every
    // text colour of the set as readable as the page does, and differs from
    // the active verse's background.
    std::array<ColourValue, 5> highlights{};
};

[[nodiscard]] const ColourSet& ColoursOf(ColourScheme scheme);

// A desktop is dark when its window colour is darker than middle grey
// (HSL lightness 0 to 255, as QColor::lightness gives it).
[[nodiscard]] ColourScheme SchemeForWindowLightness(int lightness);
