#pragma once

#include "core/library/importablemodule.h"

#include <QString>
#include <QStringView>

#include <optional>

// What versora-import tells the reader that runs it: one line on standard
// output per module it can build (with --list) or per step of an import
// (with --report-progress), its fields separated by tabs. Its messages for
// people stay on standard error.

inline constexpr char ImporterListOption[] = "--list";
inline constexpr char ImporterReportOption[] = "--report-progress";

enum class ImportPhase { Reading, Writing };

// "module", the SWORD name, the code and the description (tabs and line
// breaks in it made blanks).
[[nodiscard]] QString ImportableLine(const ImportableModule& module);
[[nodiscard]] std::optional<ImportableModule> ParseImportableLine(QStringView line);

// "progress", "reading" or "writing", the count done and the total (0 while
// not known).
[[nodiscard]] QString ProgressLine(ImportPhase phase, qsizetype done, qsizetype total);
// How far the whole import is, 0 to 100: reading is the first half, writing
// the second. Nothing for a line that is not a progress line.
[[nodiscard]] std::optional<int> ImportPercentOf(QStringView line);
