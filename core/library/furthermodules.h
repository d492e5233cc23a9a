#pragma once

#include "core/modules/moduleformat.h"
#include "core/library/modulecatalogue.h"

#include <QList>
#include <QStringList>

#include <span>

// Modules beyond the built-in lists: any module file in a module folder
// whose code is none of theirs and whose own ModuleInfo says it is a Bible,
// a dictionary or a commentary, with the long name it gives (its code when it gives none).
// They are read at start-up, so reading them is read-only and never fails:
// a file that is not a plain code plus ".vrd", cannot be opened, is no module
// of this format, lacks the table of its kind (moduleformat.h), or is of
// another kind is passed over in silence. The
// password is not needed to read ModuleInfo and is not asked for.

// The further modules of `kind` in `folders`, ordered by code (ignoring case,
// then with it). Where two folders hold a code, the first folder's file
// decides, as it does for ModulePath.
[[nodiscard]] QList<FurtherModule> FindFurtherModules(const QStringList& folders, ModuleKind kind);

// Those of them whose code is `code` in any case, in the same order; only
// the files so named are opened, where FindFurtherModules opens every one.
[[nodiscard]] QList<FurtherModule> FindFurtherModulesCoded(const QStringList& folders,
                                                           ModuleKind kind, const QString& code);

// BuildModuleCatalogue of `list` with the further modules of `kind` in the
// module folders.
void BuildCatalogueWithFurtherModules(std::span<const ModuleListEntry> list, ModuleKind kind,
                                      ModuleCatalogue& catalogue);

// The translations, dictionaries and commentaries the module folders hold,
// as the reader finds them once at start-up.
struct InstalledModules {
    ModuleCatalogue translations;
    ModuleCatalogue dictionaries;
    ModuleCatalogue commentaries;
};

[[nodiscard]] InstalledModules FindInstalledModules();
