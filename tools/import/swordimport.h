#pragma once

#include "core/modules/moduleformat.h"
#include "tools/import/swordlibrary.h"

#include <QString>

// Turns one SWORD module into one Versora module: a Bible into the 31,102
// rows of the canon with their search words, a Strong's lexicon into entries
// keyed by number, a dictionary into entries keyed by headword, a
// commentary into its comments, each once, with the verses each covers, and
// its introductions to books and chapters. The module
// writer makes the file beside its target and renames it only when it is
// complete, so a failure leaves no half-made module.

struct ImportRequest {
    SwordModuleInfo source;
    QString path;     // the module file to make, such as ".../KJV.vrd"
    QString password; // the module password, kept only as a verifier
};

struct ImportSummary {
    ModuleKind kind = ModuleKind::Bible;
    qint64 rows = 0;
    qsizetype emptyVerses = 0;  // Bible verses the source lacks
    qsizetype joinedVerses = 0; // source verses joined to the verse before them
    qsizetype coveredVerses = 0; // verses a commentary's comments cover
    qsizetype versesOutsideTheCanon = 0; // commented verses the canon lacks
    qsizetype introductions = 0; // a commentary's introductions to books and chapters
};

// The phases of an import, for a progress display.
struct ImportProgress {
    ProgressCallback reading;
    ProgressCallback writing;
};

// Throws ImportError (a module kind or markup that cannot be imported) or
// ModuleWriteError (the file cannot be made).
[[nodiscard]] ImportSummary ImportSwordModule(const SwordLibrary& library,
                                              const ImportRequest& request,
                                              const ImportProgress& progress);
