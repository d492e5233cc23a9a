/*
 * Turns an installed SWORD module into a module file of this program, and can also list what may
 * be imported. An import checks its arguments, finds the source, makes the folder, settles the
 * password, and then hands one request to the converter together with two progress callbacks.
 * Those callbacks are also the way out: a requested stop is thrown from them and caught at the end
 * of the import. The finished file is opened once before success is reported. Messages go to
 * standard error, while the summary, the list and the progress lines go to standard output.
 */
#include "tools/toolcommands.h"

#include "core/settings/settings.h"
#include "core/errors/moduleerror.h"
#include "core/modules/moduledatabase.h"
#include "core/modules/modulepassword.h"
#include "core/library/importerlines.h"
#include "core/library/modulecatalogue.h"
#include "tools/import/importablelist.h"
#include "tools/import/importstop.h"
#include "tools/import/progressbar.h"
#include "tools/import/swordimport.h"
#include "tools/import/swordlibrary.h"
#include "tools/modulewriter/modulewriter.h"

#include <QDir>

#include <cstdio>

namespace {

constexpr char Usage[] = "usage: versora-tool import SWORD_MODULE CODE [--modules DIR]\n";

void PrintError(const QString& message)
{
    std::fprintf(stderr, "versora-tool import: %s\n", qUtf8Printable(message));
}

// Unsupported leaves the switch, so it shares the closing text with a value outside the
// enumeration. The result is put in parentheses by the list of installed modules.
QString KindName(SwordModuleKind kind)
{
    switch (kind) {
    case SwordModuleKind::Bible:
        return QStringLiteral("Bible");
    case SwordModuleKind::Lexicon:
        return QStringLiteral("lexicon");
    case SwordModuleKind::Dictionary:
        return QStringLiteral("dictionary");
    case SwordModuleKind::Commentary:
        return QStringLiteral("commentary");
    case SwordModuleKind::Unsupported:
        break;
    }
    return QStringLiteral("cannot be imported");
}

// Follows the error about an unknown name, so it writes to standard error throughout and leaves
// standard output to real results.
void PrintAvailableModules(const SwordLibrary& library)
{
    const QList<SwordModuleInfo> modules = library.Modules();
    if (modules.isEmpty()) {
        std::fputs("No SWORD modules are installed (on Debian: apt-get install sword-text-kjv "
                   "sword-text-web sword-dict-strongs-greek sword-dict-strongs-hebrew).\n",
                   stderr);
        return;
    }
    std::fputs("Installed SWORD modules:\n", stderr);
    for (const SwordModuleInfo& module : modules) {
        // A module without an importable entry gets no suffix: a line ends in "(Bible, usually
        // KJV)" with one and in "(Bible)" without.
        const std::optional<ImportableModule> importable = ImportableOf(module);
        const QString usualCode =
            importable ? QStringLiteral(", usually %1").arg(importable->code) : QString();
        std::fprintf(stderr, "  %-16s %-8s %s (%s%s)\n", qUtf8Printable(module.name),
                     qUtf8Printable(module.abbreviation), qUtf8Printable(module.description),
                     qUtf8Printable(KindName(module.kind)), qUtf8Printable(usualCode));
    }
}

// The configured module password; when there is none, a new one is made and
// stored in the settings file. It is never printed.
QString PasswordForNewModule(Settings& settings)
{
    // A password already configured is returned unchanged, so repeated imports share it and the
    // notice below appears only when one is made.
    if (!ModulePassword(settings).isEmpty())
        return ModulePassword(settings);
    const QString password = EnsureModulePassword(settings);
    std::fprintf(stderr,
                 "No module password was configured: a new one has been generated and stored "
                 "in %s (section \"%s\", key \"%s\").\n",
                 qUtf8Printable(settings.Path()),
                 qUtf8Printable(SettingKeys::ModulePassword.section.toString()),
                 qUtf8Printable(SettingKeys::ModulePassword.name.toString()));
    return password;
}

// The first line is printed for every import, the others only when their count is above zero. The
// casts make each count match %lld whatever integer type the summary holds.
void PrintSummary(const ImportRequest& request, const ImportSummary& summary)
{
    std::printf("Wrote %s: %s, %lld rows, from %s %s (%s).\n", qUtf8Printable(request.path),
                qUtf8Printable(ModuleKindName(summary.kind).toString()),
                static_cast<long long>(summary.rows), qUtf8Printable(request.source.name),
                qUtf8Printable(request.source.version), qUtf8Printable(request.source.description));
    if (summary.emptyVerses > 0)
        std::printf("%lld verses of the canon are not in the source and have their label alone.\n",
                    static_cast<long long>(summary.emptyVerses));
    if (summary.coveredVerses > 0)
        std::printf("The comments cover %lld verses.\n",
                    static_cast<long long>(summary.coveredVerses));
    if (summary.introductions > 0)
        std::printf("Introductions to books and chapters, shown before the comments on their "
                    "first verses: %lld.\n",
                    static_cast<long long>(summary.introductions));
    if (summary.versesOutsideTheCanon > 0)
        std::printf("%lld verses of the source are not in the canon; their comments were left out.\n",
                    static_cast<long long>(summary.versesOutsideTheCanon));
    if (summary.joinedVerses > 0)
        std::printf("%lld verses of the source have no place in the KJV versification and were "
                    "joined to the verse before them.\n",
                    static_cast<long long>(summary.joinedVerses));
}

// Each step of the import: the bar on a terminal, a line for the reader
// that runs the importer, and the place where a requested stop takes effect.
ProgressCallback StepReporter(ProgressBar& bar, const QString& label, ImportPhase phase,
                              bool reportLines)
{
    // The bar is held by reference and must outlive the callback; the label, the phase and the
    // flag are copies.
    return [&bar, label, phase, reportLines](qsizetype done, qsizetype total) {
        // Checked before anything is drawn. The exception leaves through the converter that called
        // this, so a stop takes effect at the next progress report, not at once.
        if (ImportStopRequested())
            throw ImportError(QStringLiteral("the import was stopped; no module was written"));
        bar.Update(label, done, total);
        if (reportLines) {
            std::printf("%s\n", qUtf8Printable(ProgressLine(phase, done, total)));
            // Output to a pipe is buffered in blocks, so without the flush the reading program
            // would get the lines late and in bursts.
            std::fflush(stdout);
        }
    };
}

} // namespace

int RunImportableList()
{
    try {
        const SwordLibrary library;
        // The list is fetched once, before the first line is printed, so an ImportError from
        // building the library or the list leaves standard output empty and gives status 1.
        for (const ImportableModule& module : ImportableModules(library))
            std::printf("%s\n", qUtf8Printable(ImportableLine(module)));
        return 0;
    } catch (const ImportError& error) {
        PrintError(QString::fromStdString(error.what()));
    }
    return 1;
}

int RunImport(const QStringList& givenArguments, Settings& settings)
{
    QStringList arguments = givenArguments;
    // Removed before the count below, so the option may stand anywhere: three words with it leave
    // the two that are required. Nothing here takes --modules; the caller must have removed it, or
    // the count refuses the command.
    const bool reportLines = arguments.removeAll(QLatin1String(ImporterReportOption)) > 0;
    StopImportOnSignals();
    if (arguments.size() != 2) {
        std::fputs(Usage, stderr);
        return 2;
    }
    // Both names are references into the list, which must not be changed from here on.
    const QString& swordName = arguments[0];
    const QString& code = arguments[1];
    // The code names the module file, so it must not be able to name any
    // other path.
    if (!IsPlainModuleCode(code)) {
        PrintError(QStringLiteral("'%1' cannot be a module code: use letters, digits, '_' and "
                                  "'-' only, such as KJV")
                       .arg(code));
        return 2;
    }
    try {
        const SwordLibrary library;
        const std::optional<SwordModuleInfo> source = library.FindModule(swordName);
        // The arguments were well formed, so an unknown module gives status 1, not the 2 of a
        // usage error.
        if (!source) {
            PrintError(QStringLiteral("there is no SWORD module named '%1'.").arg(swordName));
            PrintAvailableModules(library);
            return 1;
        }
        // Said before the long read, and whether or not it succeeds.
        if (!source->correction.isEmpty())
            std::fprintf(stderr, "%s\n", qUtf8Printable(source->correction));
        const QString directory = FirstModuleFolder();
        // mkpath also succeeds when the folder already exists.
        if (!QDir().mkpath(directory)) {
            PrintError(QStringLiteral("cannot create the module folder %1").arg(directory));
            return 1;
        }
        // The password is settled only after the module was found and the folder made, so a
        // failure in either leaves no newly generated password in the settings.
        const ImportRequest request{*source, QDir(directory).filePath(code + ModuleExtension.toString()),
                                    PasswordForNewModule(settings)};
        ImportSummary summary;
        {
            // The block ends the bar's life before the summary is printed; if the import throws,
            // the bar is likewise destroyed before a handler below prints the error.
            ProgressBar bar;
            const QString reading = QStringLiteral("Reading %1").arg(source->name);
            const QString writing = QStringLiteral("Writing %1").arg(request.path);
            summary = ImportSwordModule(
                library, request,
                {StepReporter(bar, reading, ImportPhase::Reading, reportLines),
                 StepReporter(bar, writing, ImportPhase::Writing, reportLines)});
        }
        // Opening the new module proves it opens; the settings then remember
        // that it accepts the password, so the reader's first start does not
        // pay the slow hash again.
        (void)ModuleDatabase::Open(request.path, {request.password, settings});
        // Reached only if the new file opened. A module that was written but does not open ends in
        // a handler below, with status 1 and no summary.
        PrintSummary(request, summary);
        return 0;
    } catch (const ImportError& error) {
        PrintError(QString::fromStdString(error.what()));
    } catch (const ModuleWriteError& error) {
        PrintError(QString::fromStdString(error.what()));
    } catch (const ModuleError& error) {
        PrintError(error.Description());
    }
    return 1;
}
