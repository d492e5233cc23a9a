/*
 * Turns a window placement into ten integers separated by blanks and back, converting between the
 * text's exclusive right and bottom and QRect's inclusive ones.
 */
#include "core/settings/windowplacement.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>

QString WindowPlacement::ToText() const
{
    // Left 100 and width 800 write 900 as the right edge, where QRect::right() would give 899.
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10")
        .arg(flags)
        .arg(showState)
        .arg(minPosition.x())
        .arg(minPosition.y())
        .arg(maxPosition.x())
        .arg(maxPosition.y())
        .arg(normalPosition.left())
        .arg(normalPosition.top())
        .arg(normalPosition.left() + normalPosition.width())
        .arg(normalPosition.top() + normalPosition.height());
}

std::optional<WindowPlacement> WindowPlacement::FromText(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    const char* position = bytes.constData();
    std::array<qint32, 10> values{};
    for (qint32& value : values) {
        char* end = nullptr;
        errno = 0;
        const long parsed = std::strtol(position, &end, 0);
        // No number was found: the text has ended or something else stands here. Text after the
        // tenth number is not looked at.
        if (end == position)
            return std::nullopt;
        // Where long has 64 bits, 3000000000 becomes 2147483647 instead of wrapping to a negative
        // number.
        value = qint32(std::clamp<long>(parsed, INT_MIN, INT_MAX));
        position = end;
    }
    WindowPlacement placement;
    placement.flags = values[0];
    placement.showState = values[1];
    placement.minPosition = {values[2], values[3]};
    placement.maxPosition = {values[4], values[5]};
    // A right edge of 900 becomes 899, so the width is 800 again.
    placement.normalPosition = QRect(QPoint(values[6], values[7]), QPoint(values[8] - 1, values[9] - 1));
    return placement;
}
