#pragma once

#include <QString>

// The colours, font and RTF document header shared by every text the reader
// shows. Stored text chooses colours only by their place in the header's
// colour table (\cf1 .. \cf8), so that order is a contract with every module:
//   \cf1 verse label     \cf2 normal text    \cf3 Strong's numbers
//   \cf4 footnotes       \cf5 cross references
//   \cf6 red (words of Jesus)  \cf7 blue  \cf8 black

// A colour value: red in bits 0-7, green 8-15, blue 16-23.
using ColourValue = quint32;

struct StyleSheet {
    QString documentHeader;
    // RTF colour definitions such as "\red165\green42\blue42", kept verbatim.
    QString strong;
    QString footnote;
    QString fontface;
    qint32 size = 0; // half-points, as RTF's \fs takes it
    QString normal;
    QString verse;
    QString crossref;
    // Applied directly to the text controls.
    ColourValue background = 0;
    ColourValue ActiveVerse = 0;
    ColourValue HighLight = 0;
    ColourValue SearchHighLight = 0;
    ColourValue verseColour = 0; // `verse` parsed; restores a label that stops being active
};

// The one style sheet of the process; empty until the first load.
StyleSheet& SharedStyleSheet();

// Reads section "Font" of the settings file; absent keys take their defaults.
// Does not rebuild the header: call BuildDocumentHeader next.
void LoadStyleSheet();

// Composes the header every document starts with. It leaves the outer RTF
// group open: a document is header + body + "}".
void BuildDocumentHeader();

// Writes every key of section "Font", the four display colours in the
// three-digit form "\red000\green100\blue000".
void SaveStyleSheet();

// "\red0\green100\blue0" -> 0x006400. Tolerates anything: components that
// cannot be found count as 0, and each keeps its low eight bits.
[[nodiscard]] ColourValue ParseRtfColour(const QString& text);
