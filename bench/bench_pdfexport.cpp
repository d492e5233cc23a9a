// The time and memory of exporting the whole Bible as PDF on a real module,
// the longest export a user can ask for:
//
//     export VERSORA_MODULE_DIR=build/test-modules QT_QPA_PLATFORM=offscreen
//     export XDG_CONFIG_HOME=build/test-modules-config
//     /usr/bin/time -v build/bench/bench_pdfexport /tmp/bible.pdf
//
// Reads KJV.vrd from the module folder (VERSORA_MODULE_DIR, else the folder
// of this program) with the configured module password, and prints the
// pages written and the seconds taken.

#include "core/chapter/biblemodulereader.h"
#include "core/chapter/printedchapters.h"
#include "core/errors/errorreport.h"
#include "core/library/modulecatalogue.h"
#include "core/modules/modulepassword.h"
#include "core/settings/settings.h"
#include "core/style/stylesheet.h"
#include "ui/window/chapterpages.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_pdfexport OUTPUT.pdf\n");
        return 2;
    }
    try {
        Settings settings = Settings::InConfigFolder();
        BibleModuleReader reader;
        reader.OpenModule(ModulePath(QStringLiteral("KJV")), ConfiguredModuleKey(settings));
        QElapsedTimer timer;
        timer.start();
        const PrintedChapters chapters = BuildPrintedChapters(
            reader.OpenedModule(), QStringLiteral("KJV"), {{1, 1, 1}, {66, 22, 1}},
            LoadStyleSheet(settings));
        const PdfExport exported = ExportChaptersAsPdf(chapters, QString::fromLocal8Bit(argv[1]));
        if (!exported.failure.isEmpty()) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(exported.failure));
            return 1;
        }
        std::printf("%d pages in %.1f s\n", exported.pages, double(timer.elapsed()) / 1000);
    } catch (const ModuleError& error) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(FormatErrorText(error)));
        return 1;
    }
    return 0;
}
