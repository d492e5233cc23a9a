#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The five colours a highlight may have, numbered as the file stores them.
enum class HighlightColour : qint32 {
    Yellow = 1,
    Green = 2,
    Blue = 3,
    Pink = 4,
    Orange = 5,
};

inline constexpr qint32 HighlightColourCount = 5;

// "yellow", "green", ...: how the colour is written in an export and typed
// to versora-tool.
[[nodiscard]] QString HighlightColourName(HighlightColour colour);
// Any case; nothing for a name that is no colour of ours.
[[nodiscard]] std::optional<HighlightColour> HighlightColourNamed(QStringView name);
// Nothing for a number outside 1..HighlightColourCount.
[[nodiscard]] std::optional<HighlightColour> HighlightColourNumbered(qint64 number);
