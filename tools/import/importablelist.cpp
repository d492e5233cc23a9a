/*
 * Chooses which SWORD modules can be imported and under which code. A module is mapped to a source
 * kind, the kind and its two names give the code, and the list keeps the first module found for
 * each code. A module that fails either step is left out without an error.
 */
#include "tools/import/importablelist.h"

#include <QSet>

namespace {

std::optional<SwordSourceKind> SourceKindOf(const SwordModuleInfo& module)
{
    switch (module.kind) {
    case SwordModuleKind::Bible:
        return SwordSourceKind::Bible;
    case SwordModuleKind::Lexicon:
        return module.hebrewLexicon ? SwordSourceKind::HebrewLexicon : SwordSourceKind::GreekLexicon;
    case SwordModuleKind::Dictionary:
        return SwordSourceKind::Dictionary;
    case SwordModuleKind::Commentary:
        return SwordSourceKind::Commentary;
    case SwordModuleKind::Unsupported:
        break;
    }
    return std::nullopt;
}

} // namespace

std::optional<ImportableModule> ImportableOf(const SwordModuleInfo& module)
{
    const std::optional<SwordSourceKind> kind = SourceKindOf(module);
    if (!kind)
        return std::nullopt;
    // The kind is settled first because the code depends on it as well as on the names.
    const std::optional<QString> code = ImportCodeOf(*kind, module.name, module.abbreviation);
    if (!code)
        return std::nullopt;
    return ImportableModule{module.name, *code, module.description};
}

QList<ImportableModule> ImportableModules(const SwordLibrary& library)
{
    QList<ImportableModule> modules;
    QSet<QString> codes;
    for (const SwordModuleInfo& source : library.Modules()) {
        const std::optional<ImportableModule> module = ImportableOf(source);
        // The empty result is tested first, since the code can be read only from a filled one.
        if (!module || codes.contains(module->code))
            continue;
        codes.insert(module->code);
        modules.append(*module);
    }
    return modules;
}
