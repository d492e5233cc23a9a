#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// Where a window goes whose saved normal rectangle is `wanted`, given the
// areas that the screens attached now leave to windows (the primary screen's
// first). A saved rectangle may be hand-edited, inverted, absurdly large or
// on a monitor that is gone; this brings it back as the platform's own
// placement call does:
//  - the screen is the one whose area the rectangle overlaps most; when it
//    overlaps none, the nearest one (the smallest horizontal plus vertical
//    gap); of equals, the first;
//  - the size is the wanted one, at least `minimum`, but never larger than
//    that area, even where the area is smaller than `minimum`;
//  - the rectangle is moved, no further than it takes, to lie in that area.
// An inverted rectangle counts with its edges swapped, as QRect::normalized
// swaps them. Every edge a QRect can hold is safe: the sums are 64-bit. With
// no area at all nothing can be checked, and `wanted` comes back unchanged.
[[nodiscard]] QRect PlaceOnScreen(const QRect& wanted, QSize minimum,
                                  const QList<QRect>& availableAreas);
