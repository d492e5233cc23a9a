/*
 * Steps a zoom percentage along a sorted table, scales font sizes by it and reads it from text,
 * with ClampZoom bringing values outside the table's range back to its ends.
 */
#include "core/style/zoom.h"

#include "core/scripture/leadinginteger.h"
#include "core/style/stylesheet.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, 13> ZoomSteps = {50,  67,  75,  80,  90,  100, 110,
                                           125, 150, 175, 200, 250, 300};
static_assert(ZoomSteps.front() == SmallestZoom && ZoomSteps.back() == LargestZoom);

} // namespace

int ZoomedIn(int zoom)
{
    // The first step strictly greater than zoom, so 100 and 105 both give 110; from 300 on there
    // is none.
    const auto* above = std::upper_bound(ZoomSteps.begin(), ZoomSteps.end(), zoom);
    return above == ZoomSteps.end() ? ClampZoom(zoom) : *above;
}

int ZoomedOut(int zoom)
{
    const auto* below = std::lower_bound(ZoomSteps.begin(), ZoomSteps.end(), zoom);
    return below == ZoomSteps.begin() ? ClampZoom(zoom) : *(below - 1);
}

int ClampZoom(qint64 zoom)
{
    return int(std::clamp<qint64>(zoom, SmallestZoom, LargestZoom));
}

qint32 ZoomedFontSize(qint32 halfPoints, int zoom)
{
    // Widened before multiplying so that the product cannot overflow; adding half the divisor
    // rounds, so 25 at 150 gives 3800 / 100 = 38.
    const qint64 zoomed = (qint64(halfPoints) * zoom + NormalZoom / 2) / NormalZoom;
    return qint32(std::clamp<qint64>(zoomed, SmallestFontSize, LargestFontSize));
}

int ZoomFromText(QStringView text)
{
    const QStringView integer = LeadingInteger(text);
    if (integer.isEmpty())
        return NormalZoom;
    bool fits = false;
    const qint64 zoom = integer.toLongLong(&fits);
    // Beyond 64 bits only the sign still tells which limit is nearer.
    if (!fits)
        return integer.startsWith(u'-') ? SmallestZoom : LargestZoom;
    return ClampZoom(zoom);
}
