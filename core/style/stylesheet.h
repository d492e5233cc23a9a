#pragma once

#include "core/style/colourscheme.h"
#include "core/style/colourvalue.h"

#include <QString>

class Settings;

// The colours, font and RTF document header of the texts the reader shows.
// Stored text chooses colours only by their place in the header's colour
// table (\cf1 .. \cf8), so that order is a contract with every module:
//   \cf1 verse label     \cf2 normal text    \cf3 Strong's numbers
//   \cf4 footnotes       \cf5 cross references
//   \cf6 red (words of Jesus)  \cf7 blue  \cf8 black

// Font sizes, in half-points, that a setting may ask for. The font dialog
// offers 8 to 18 points; a hand-edited size beyond that is still the user's
// choice, so the bounds only keep out what cannot be meant: below 1 point
// the dialog's whole points name nothing, and at 200 points one line is
// already taller than the upper reader view of the smallest window
// (260 pixels at 96 dots an inch).
constexpr qint32 SmallestFontSize = 2;
constexpr qint32 LargestFontSize = 400;

// Holds only what LoadStyleSheet has checked: a colour or size of another
// shape in the settings file is replaced by the key's default, which a save
// then writes back.
struct StyleSheet {
    QString documentHeader;
    // RTF colour definitions such as "\red165\green42\blue42", kept verbatim
    // when they have the shape IsRtfColour accepts; empty is RTF's automatic
    // colour.
    QString strong;
    QString footnote;
    QString fontface;
    qint32 size = 0; // half-points, as RTF's \fs takes it; SmallestFontSize to LargestFontSize
    QString normal;
    QString verse;
    QString crossref;
    // Applied directly to the text controls.
    ColourValue background = 0;
    ColourValue activeVerse = 0;
    ColourValue highlight = 0;
    ColourValue searchHighlight = 0;
    ColourValue verseColour = 0; // `verse` parsed; restores a label that stops being active
    // The set the header's three fixed colours (\cf6 to \cf8) come from.
    ColourScheme scheme = ColourScheme::Light;

    bool operator==(const StyleSheet&) const = default;
};

// Reads section "Font" of the settings, in the light scheme, and composes
// its header. Absent keys take their defaults, and so do values of another
// shape: a colour that IsRtfColour refuses (for the five colour-table keys
// the empty value is kept), a size whose leading integer, read as integer
// settings are read but without cutting it to 32 bits, lies outside
// SmallestFontSize to LargestFontSize, and a face with ";".
[[nodiscard]] StyleSheet LoadStyleSheet(const Settings& settings);

// Writes every key of section "Font", the four display colours in the
// three-digit form "\red000\green100\blue000".
void SaveStyleSheet(const StyleSheet& sheet, Settings& settings);

// Composes the header every document starts with. It leaves the outer RTF
// group open: a document is header + body + "}". Nothing in it can leave its
// place: the colours and the size are checked on loading, and the face goes
// into the font table with "\", "{" and "}" as RTF's control symbols for
// them; a face with ";", which would end the name early, is replaced by the
// default "Verdana".
[[nodiscard]] QString DocumentHeaderOf(const StyleSheet& sheet);

// Whether every colour the sheet holds is the light set's default: anyone who
// changed one in the settings chose his colours against each other, so a
// dark desktop leaves all of them as they are.
[[nodiscard]] bool HasDefaultColours(const StyleSheet& sheet);

// The sheet as shown in the scheme: the saved sheet itself for Light, or for
// Dark when its colours were edited; otherwise every colour of the dark set.
// The header is not rebuilt: call DocumentHeaderOf on the result.
[[nodiscard]] StyleSheet InColourScheme(const StyleSheet& saved, ColourScheme scheme);
