#pragma once

#include <QRect>
#include <QString>

#include <optional>

// The window placement as the settings file keeps it: ten integers, "flags
// show-state minX minY maxX maxY left top right bottom", the show state one
// of the Show constants and the last four the window's normal rectangle
// (right and bottom exclusive).
struct WindowPlacement {
    static constexpr int ShowNormal = 1;
    static constexpr int ShowMinimized = 2;
    static constexpr int ShowMaximized = 3;

    qint32 flags = 0;
    qint32 showState = ShowNormal;
    QPoint minPosition{-1, -1};
    QPoint maxPosition{-1, -1};
    QRect normalPosition;

    [[nodiscard]] QString ToText() const;

    // Reads ten integers, each in decimal, or hexadecimal after 0x, or octal
    // after a leading 0. Anything with fewer than ten gives nothing.
    [[nodiscard]] static std::optional<WindowPlacement> FromText(const QString& text);
};
