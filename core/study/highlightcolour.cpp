/*
 * Converts highlight colours to and from names and numbers through one table, whose order must
 * follow the enum's values.
 */
#include "core/study/highlightcolour.h"

#include <array>

namespace {

constexpr std::array<QStringView, HighlightColourCount> ColourNames = {u"yellow", u"green", u"blue",
                                                                       u"pink", u"orange"};

} // namespace

QString HighlightColourName(HighlightColour colour)
{
    // Colours count from 1 and the table from 0: Green (2) reads index 1. A value outside 1..5
    // would index outside the array.
    return ColourNames[size_t(colour) - 1].toString();
}

std::optional<HighlightColour> HighlightColourNamed(QStringView name)
{
    for (size_t i = 0; i < ColourNames.size(); ++i) {
        if (name.compare(ColourNames[i], Qt::CaseInsensitive) == 0)
            return HighlightColour(i + 1);
    }
    return std::nullopt;
}

std::optional<HighlightColour> HighlightColourNumbered(qint64 number)
{
    if (number < 1 || number > HighlightColourCount)
        return std::nullopt;
    return HighlightColour(number);
}
