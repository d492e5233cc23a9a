#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Where the program looks for modules. A build tree or a portable folder
// keeps them beside the program, or in the folder VERSORA_MODULE_DIR names.
// An installed program has no folder of its own that a user may write to, so
// it looks in the user's data folder, then in the system's data folders;
// for each module code the first folder that has its file wins.

inline constexpr QStringView ModuleExtension = u".vrd";

// Replaces the program directory, or an installed program's folders, as the
// one place modules are looked for.
inline constexpr char ModuleDirectoryVariable[] = "VERSORA_MODULE_DIR";

// A code that can only name a module file inside a module folder: 1 to 64
// ASCII letters, digits, "_" and "-", so never empty, never a path, never
// "." or "..".
[[nodiscard]] bool IsPlainModuleCode(QStringView code);

// The directory, a separator, the code and the module extension.
[[nodiscard]] QString ModulePath(const QString& directory, const QString& code);

// True when `programDirectory` is the bin folder of an install: the desktop
// entry that only an install puts into share/applications lies beside it.
// A build tree, or a portable folder, has none.
[[nodiscard]] bool IsInstalledProgramDirectory(const QString& programDirectory);

// $XDG_DATA_HOME/Versora/modules (~/.local/share/Versora/modules): where an
// installed program's imports go.
[[nodiscard]] QString UserModuleFolder();

// Each folder of $XDG_DATA_DIRS (/usr/local/share:/usr/share) with
// /versora/modules appended, in that order.
[[nodiscard]] QStringList SystemModuleFolders();

// The folders searched, most preferred first: VERSORA_MODULE_DIR alone when
// it is set; else the user's and the system folders for an installed program;
// else the program directory alone. Empty when `programDirectory` is empty
// and VERSORA_MODULE_DIR unset. Reads the environment on every call.
[[nodiscard]] QStringList SearchedModuleFolders(const QString& programDirectory);

// The module's file in the first of `folders` that has it (any directory
// entry of that name counts); in the first folder when none has it.
[[nodiscard]] QString FindModuleFile(const QStringList& folders, const QString& code);
