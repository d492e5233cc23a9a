#pragma once

#include <QStringView>

#include <algorithm>
#include <optional>

// The lexical pieces of RTF that both the reader and the chapter assembly
// must see alike: what ends a control word's name and how its numeric
// parameter is read.

inline bool IsAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

inline bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Numeric parameters saturate here, far beyond every meaningful value and far
// below where arithmetic on them could overflow.
inline constexpr qint64 RtfParameterLimit = 1'000'000'000;

// The parameter that follows a control word's name at `position`, which then
// stands behind it. A "-" counts only when a digit follows; without a digit
// there is no parameter and `position` stays.
inline std::optional<qint32> ReadRtfParameter(QStringView rtf, qsizetype& position)
{
    const auto at = [rtf](qsizetype i) { return i < rtf.size() ? rtf[i].unicode() : char16_t(0); };
    const bool negative = at(position) == u'-' && IsDigit(at(position + 1));
    if (negative)
        ++position;
    if (!IsDigit(at(position)))
        return std::nullopt;
    qint64 value = 0;
    for (; IsDigit(at(position)); ++position)
        value = std::min(value * 10 + (at(position) - u'0'), RtfParameterLimit);
    return qint32(negative ? -value : value);
}
