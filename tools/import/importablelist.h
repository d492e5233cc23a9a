#pragma once

#include "core/library/importablemodule.h"
#include "tools/import/swordlibrary.h"

#include <QList>

#include <optional>

// The installed SWORD modules that become modules the reader knows, each
// with its module code (scripture/importablemodule.h).

[[nodiscard]] std::optional<ImportableModule> ImportableOf(const SwordModuleInfo& module);

// In libsword's order, each code once: a second source of the same module
// would only overwrite the first.
[[nodiscard]] QList<ImportableModule> ImportableModules(const SwordLibrary& library);
