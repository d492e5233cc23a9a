#pragma once

#include <QStringView>

// The reading size on screen is the style sheet's font size (the one the
// font dialog chooses and a printed page keeps) times a zoom in per cent.
// The zoom moves along the steps a browser offers; 100 shows the font size.
constexpr int NormalZoom = 100;
constexpr int SmallestZoom = 50;
constexpr int LargestZoom = 300;

// The next step above or below; a zoom between steps (a hand-edited one)
// goes to the nearest step in that direction, and the ends stay where they
// are.
[[nodiscard]] int ZoomedIn(int zoom);
[[nodiscard]] int ZoomedOut(int zoom);

[[nodiscard]] int ClampZoom(qint64 zoom);

// The font size in half-points at that zoom, rounded, and kept within
// SmallestFontSize and LargestFontSize.
[[nodiscard]] qint32 ZoomedFontSize(qint32 halfPoints, int zoom);

// A zoom as the settings keep it, read by its leading integer: a value
// beyond the limits is brought to the nearer one; one that is not a number
// is NormalZoom.
[[nodiscard]] int ZoomFromText(QStringView text);
