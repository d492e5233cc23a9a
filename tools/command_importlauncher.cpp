#include "tools/toolcommands.h"

#include "core/library/installation.h"
#include "core/library/modulecatalogue.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

int RunImportProgram(const QStringList& arguments)
{
    // The importer writes into the folder this program chose (--modules, or
    // the default by this program's place), not into its own: an installed
    // importer lies in libexec, which is neither a bin folder nor writable.
    qputenv(ModuleDirectoryVariable, QFile::encodeName(FirstModuleFolder()));
    const QByteArray importer = QFile::encodeName(ImporterPath(QCoreApplication::applicationDirPath()));
    QList<QByteArray> words{importer};
    for (const QString& argument : arguments)
        words << argument.toLocal8Bit();
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::fflush(nullptr);
    execv(argv.front(), argv.data());
    std::fprintf(stderr, "versora-tool import: cannot run %s: %s\n", importer.constData(),
                 std::strerror(errno));
    return 1;
}
