#include "tools/toolcommands.h"

#include "scripture/installation.h"
#include "scripture/modulecatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

// In a build tree the importer sits beside this program; an install keeps it
// out of the user's PATH, in its libexec folder.
QString ImporterPath()
{
    const QDir programDirectory(QCoreApplication::applicationDirPath());
    const QString beside = programDirectory.filePath(QStringLiteral("versora-import"));
    if (QFileInfo::exists(beside))
        return beside;
    return QDir::cleanPath(programDirectory.filePath(ImporterDirectoryFromBinDirectory() +
                                                     QStringLiteral("/versora-import")));
}

} // namespace

int RunImportProgram(const QStringList& arguments)
{
    // The importer writes into the folder this program chose (--modules, or
    // the default by this program's place), not into its own: an installed
    // importer lies in libexec, which is neither a bin folder nor writable.
    qputenv(ModuleDirectoryVariable, QFile::encodeName(ToolModuleDirectory()));
    const QByteArray importer = QFile::encodeName(ImporterPath());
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
