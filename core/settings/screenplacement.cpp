#include "core/settings/screenplacement.h"

#include <algorithm>

namespace {

// One axis of a rectangle, inclusive at both ends as QRect keeps it.
struct Span {
    qint64 first = 0;
    qint64 last = -1;

    [[nodiscard]] qint64 Length() const { return last - first + 1; }
};

// An inverted pair of edges counts swapped, as QRect::normalized swaps them.
Span Axis(int first, int last)
{
    return last < first ? Span{qint64(last) + 1, qint64(first) - 1} : Span{first, last};
}

Span Horizontal(const QRect& rect)
{
    return Axis(rect.left(), rect.right());
}

Span Vertical(const QRect& rect)
{
    return Axis(rect.top(), rect.bottom());
}

qint64 Overlap(Span a, Span b)
{
    return std::max<qint64>(0, std::min(a.last, b.last) - std::max(a.first, b.first) + 1);
}

qint64 Gap(Span a, Span b)
{
    return std::max<qint64>({0, b.first - a.last, a.first - b.last});
}

// The area to place `wanted` in: the most overlapped, else the nearest.
const QRect& ChosenArea(const QRect& wanted, const QList<QRect>& areas)
{
    const Span x = Horizontal(wanted);
    const Span y = Vertical(wanted);
    const auto overlap = [&](const QRect& area) {
        return Overlap(x, Horizontal(area)) * Overlap(y, Vertical(area));
    };
    const auto mostOverlapped =
        std::max_element(areas.begin(), areas.end(),
                         [&](const QRect& a, const QRect& b) { return overlap(a) < overlap(b); });
    if (overlap(*mostOverlapped) > 0)
        return *mostOverlapped;
    const auto gap = [&](const QRect& area) {
        return Gap(x, Horizontal(area)) + Gap(y, Vertical(area));
    };
    return *std::min_element(areas.begin(), areas.end(),
                             [&](const QRect& a, const QRect& b) { return gap(a) < gap(b); });
}

// The wanted span, at least `minimum` long, shrunk and moved into `area`.
Span FitInto(Span wanted, qint64 minimum, Span area)
{
    const qint64 length = std::min(std::max(wanted.Length(), minimum), area.Length());
    const qint64 first = std::clamp(wanted.first, area.first, area.last - length + 1);
    return {first, first + length - 1};
}

} // namespace

QRect PlaceOnScreen(const QRect& wanted, QSize minimum, const QList<QRect>& availableAreas)
{
    if (availableAreas.isEmpty())
        return wanted;
    const QRect& area = ChosenArea(wanted, availableAreas);
    const Span x = FitInto(Horizontal(wanted), minimum.width(), Horizontal(area));
    const Span y = FitInto(Vertical(wanted), minimum.height(), Vertical(area));
    return QRect(int(x.first), int(y.first), int(x.Length()), int(y.Length()));
}
