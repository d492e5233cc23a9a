/*
 * Dispatches the command line of versora-tool through one table of names, synopses and functions.
 * The first argument picks the row, the shared --modules option is taken out of the rest, and the
 * row's function gets what remains and supplies the exit status. The usage text is printed from
 * the same table, so a new row is at once both runnable and listed.
 */
#include "tools/toolcommands.h"

#include "core/library/modulecatalogue.h"

#include <QCoreApplication>

#include <array>
#include <cstdio>

namespace {

// Commands are added here as they are built.
constexpr auto Commands = std::to_array<ToolCommand>({
    {"chapter", "CODE REF", RunChapterCommand},
    {"commentary", "CODE REF", RunCommentaryCommand},
    {"compare", "REF", RunCompareCommand},
#ifdef VERSORA_TOOL_IMPORT
    {"import", "SWORD_MODULE CODE", RunImportProgram},
#endif
    {"lookup", "WORD [--book N] [--dictionary CODE]", RunLookupCommand},
    {"notes",
     "[--file PATH] list | bookmark REF [--label L]... | unbookmark REF [--label L]... | note REF "
     "TEXT... | highlight REF COLOUR|none | search [--mode every|any|phrase] [--whole-words] "
     "TEXT... | labels | export FILE | export --markdown|--html FILE --translation CODE | "
     "import [--bibletime] FILE | backups | restore N",
     RunNotesCommand},
    {"search",
     "CODE|--all [--mode every|any|phrase] [--whole-words] [--from BOOK] [--to BOOK] TEXT...",
     RunSearchCommand},
    {"verify", "FILE", RunVerify},
});

void PrintUsage(std::FILE* stream)
{
    std::fputs("usage: versora-tool COMMAND [ARGUMENTS]\n\n"
               "Builds, prints, searches and checks Versora modules, and keeps your\n"
               "bookmarks, notes and highlights.\n\n"
               "Commands:\n",
               stream);
    for (const ToolCommand& command : Commands)
        std::fprintf(stream, "  %s %s\n", command.name, command.synopsis);
    std::fputs("\nEvery command takes --modules DIR to name the one module folder.\n"
               "Without it, modules are looked for in these folders, and for each\n"
               "module the first folder that has its file wins; import writes\n"
               "into the first:\n",
               stream);
    // Both callers print the usage before any --modules option has been taken, so the folders
    // listed are the ones that apply without it.
    for (const QString& folder : ModuleFolders())
        std::fprintf(stream, "  %s\n", qUtf8Printable(folder));
    std::fputs("($VERSORA_MODULE_DIR replaces them all; a program run from a build\n"
               "or portable folder looks in its own folder; an installed one in\n"
               "$XDG_DATA_HOME/Versora/modules, then each of $XDG_DATA_DIRS\n"
               "with /versora/modules appended.)\n",
               stream);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Versora"));
    QStringList arguments = QCoreApplication::arguments().mid(1);
    // Help is recognised as the first argument only; in "search --help" the word goes on to the
    // search command.
    if (arguments.isEmpty() || arguments.first() == u"--help" || arguments.first() == u"help") {
        PrintUsage(stdout);
        // Asking for help succeeds with 0, while giving no command at all is a usage error and
        // ends with 2, like an unknown command.
        return arguments.isEmpty() ? 2 : 0;
    }
    const QString name = arguments.takeFirst();
    for (const ToolCommand& command : Commands) {
        if (name == QLatin1String(command.name)) {
            // Runs before the command, so that one place handles the option for every row of the
            // table; when it returns false the command is not started.
            if (!TakeModuleDirectoryOption(arguments))
                return 2;
            return command.run(arguments);
        }
    }
    std::fprintf(stderr, "versora-tool: unknown command '%s'\n\n", qUtf8Printable(name));
    PrintUsage(stderr);
    return 2;
}
