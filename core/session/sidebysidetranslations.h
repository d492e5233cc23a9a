#pragma once

#include <QList>
#include <QStringList>

class Settings;

// Which of the open translations stand side by side: kept by code in the
// settings, so that a translation installed or removed later leaves the
// others chosen.

// The fewest translations side by side.
inline constexpr qsizetype FewestSideBySide = 2;

// The indexes, in tab order, of the open translations whose codes were
// chosen (any case). When fewer than two of them are open, the first two
// open translations instead (all of them when fewer are open).
[[nodiscard]] QList<qsizetype> SideBySideColumns(const QStringList& chosen,
                                                 const QStringList& openCodes);

// Section "SideBySide"; nothing chosen yet reads as no codes.
[[nodiscard]] QStringList LoadSideBySideChoice(const Settings& settings);
void SaveSideBySideChoice(const QStringList& codes, Settings& settings);
