#include "tools/toolcommands.h"

#include "scripture/modulecatalogue.h"

#include <cstdio>

bool TakeModuleDirectoryOption(QStringList& arguments)
{
    const qsizetype position = arguments.indexOf(QStringLiteral("--modules"));
    if (position < 0)
        return true;
    if (position + 1 >= arguments.size()) {
        std::fputs("versora-tool: --modules needs a folder\n", stderr);
        return false;
    }
    qputenv(ModuleDirectoryVariable, arguments.at(position + 1).toLocal8Bit());
    ResetProgramDirectoryCache();
    arguments.remove(position, 2);
    return true;
}

QString ToolModuleDirectory()
{
    QString directory;
    GetProgramDirectory(directory);
    return directory;
}
