#include "tools/toolcommands.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

int RunImportProgram(const QStringList& arguments)
{
    // The importer sits beside this program; --modules has already become
    // VERSORA_MODULE_DIR, which the importer inherits with the rest of the
    // environment.
    const QByteArray importer =
        QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/versora-import"));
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
