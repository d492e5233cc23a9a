/*
 * Each colour is split into components, which are made linear and weighted into one luminance;
 * ContrastRatio compares the two luminances.
 */
#include "core/style/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// One sRGB component, 0 to 255, in linear light.
double LinearComponent(ColourValue component)
{
    // The mask is needed because RelativeLuminance shifts the colour without cutting off the
    // higher components.
    const double value = double(component & 0xFF) / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(ColourValue colour)
{
    return 0.2126 * LinearComponent(colour) + 0.7152 * LinearComponent(colour >> 8)
           + 0.0722 * LinearComponent(colour >> 16);
}

} // namespace

double ContrastRatio(ColourValue first, ColourValue second)
{
    const double one = RelativeLuminance(first);
    const double other = RelativeLuminance(second);
    // Putting the lighter colour on top makes the order of the arguments irrelevant.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}
