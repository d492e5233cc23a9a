// versora-import: what `versora-tool import` runs. It is a program of its
// own because it links libsword, whose dependencies (network, TLS, Kerberos,
// a full-text index) cost every start of a program that links it more than
// printing a chapter takes; versora-tool itself stays free of them.

#include "core/settings/settings.h"
#include "core/library/importerlines.h"
#include "tools/toolcommands.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Versora"));
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (!TakeModuleDirectoryOption(arguments))
        return 2;
    if (arguments == QStringList{QLatin1String(ImporterListOption)})
        return RunImportableList();
    Settings settings = Settings::InConfigFolder();
    return RunImport(arguments, settings);
}
