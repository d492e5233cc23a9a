#pragma once

#include "core/style/stylesheet.h"

// The colours and font of what leaves the screen: the clipboard's HTML and
// the printed or exported pages. Paper is white, so these keep the light
// colour set even when the screen shows another; today the style sheet holds
// the light set alone, so it is the shared one.
[[nodiscard]] inline const StyleSheet& PaperStyleSheet()
{
    return SharedStyleSheet();
}
