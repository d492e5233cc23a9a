#pragma once

#include <QtGlobal>

#include <vector>

// Every verse code of the canon in canonical order: entry i is the verse
// with absolute verse index i + 1, so the list is also the Code column of a
// complete Bible module, row by row. Built once from the canon tables.
[[nodiscard]] const std::vector<quint32>& CanonVerseCodes();
