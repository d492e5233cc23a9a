#pragma once

#include <QStringList>

// One function per versora-tool command. Each receives the arguments that
// follow the command's name, prints its output to standard output and its
// errors to standard error, and returns the process exit status.

struct ToolCommand {
    const char* name;
    const char* synopsis; // the arguments, as shown in the usage text
    int (*run)(const QStringList& arguments);
};

// Removes "--modules DIR" from the arguments and, when present, makes DIR the
// folder modules are read from and written to. False (with a message on
// standard error) when the option lacks its value.
bool TakeModuleDirectoryOption(QStringList& arguments);

// The folder modules are read from: --modules, VERSORA_MODULE_DIR, or the
// directory of the program.
[[nodiscard]] QString ToolModuleDirectory();

// versora-tool verify FILE: checks a module and prints one line per problem,
// or "OK: <kind> module, N rows". 0 only when the module is sound.
[[nodiscard]] int RunVerify(const QStringList& arguments);
