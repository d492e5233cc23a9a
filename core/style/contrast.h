#pragma once

#include "core/style/colourvalue.h"

// WCAG 2's contrast ratio of two colours, from 1 (the same) to 21 (black on
// white); text needs at least 4.5 to pass its level AA.
[[nodiscard]] double ContrastRatio(ColourValue first, ColourValue second);

constexpr double ReadableContrast = 4.5;
