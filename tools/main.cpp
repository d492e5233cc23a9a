#include "tools/toolcommands.h"

#include "app/profile.h"

#include <QCoreApplication>

#include <array>
#include <cstdio>

namespace {

// Commands are added here as they are built.
constexpr auto Commands = std::to_array<ToolCommand>({
    {"chapter", "CODE REF", RunChapterCommand},
#ifdef VERSORA_TOOL_IMPORT
    {"import", "SWORD_MODULE CODE", RunImportProgram},
#endif
    {"lookup", "WORD [--book N] [--dictionary CODE]", RunLookupCommand},
    {"search", "CODE [--mode every|any|phrase] [--whole-words] [--from BOOK] [--to BOOK] TEXT...",
     RunSearchCommand},
    {"verify", "FILE", RunVerify},
});

void PrintUsage(std::FILE* stream)
{
    std::fputs("usage: versora-tool COMMAND [ARGUMENTS]\n\n"
               "Builds, prints, searches and checks Versora modules.\n"
               "Every command takes --modules DIR to name the module folder\n"
               "(default: $VERSORA_MODULE_DIR, else the program's folder).\n\n"
               "Commands:\n",
               stream);
    for (const ToolCommand& command : Commands)
        std::fprintf(stream, "  %s %s\n", command.name, command.synopsis);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Versora"));
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty() || arguments.first() == u"--help" || arguments.first() == u"help") {
        PrintUsage(stdout);
        return arguments.isEmpty() ? 2 : 0;
    }
    const QString name = arguments.takeFirst();
    for (const ToolCommand& command : Commands) {
        if (name == QLatin1String(command.name)) {
            if (!TakeModuleDirectoryOption(arguments))
                return 2;
            SetUpSettingsFile();
            return command.run(arguments);
        }
    }
    std::fprintf(stderr, "versora-tool: unknown command '%s'\n\n", qUtf8Printable(name));
    PrintUsage(stderr);
    return 2;
}
