/*
 * Checks one module file with the configured key and prints each problem found, or a single line
 * with kind and row count. It exits with 2 for wrong usage, 1 for an unsound module and 0 for a
 * sound one.
 */
#include "tools/toolcommands.h"

#include "core/modules/modulecheck.h"
#include "core/modules/modulepassword.h"
#include "core/settings/settings.h"
#include "tools/import/versewords.h"

#include <cstdio>

int RunVerify(const QStringList& arguments)
{
    Settings settings = Settings::InConfigFolder();
    if (arguments.size() != 1) {
        std::fputs("usage: versora-tool verify FILE\n", stderr);
        return 2;
    }
    const QString& path = arguments.first();
    const ModuleCheckReport report =
        CheckModuleFile(path, ConfiguredModuleKey(settings), SearchWordsOfVerse);
    for (const QString& problem : report.problems)
        std::printf("%s: %s\n", qUtf8Printable(path), qUtf8Printable(problem));
    // The kind is dereferenced below, so this return has to come first.
    if (!report.Sound())
        return 1;
    std::printf("OK: %s module, %lld rows\n", qUtf8Printable(ModuleKindName(*report.kind).toString()),
                static_cast<long long>(report.rows));
    return 0;
}
